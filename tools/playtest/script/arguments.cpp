/*
 * Splits a step's text into words, quotes included, which callers then take off. Single words
 * leave through Raw, which holds the check for a missing one, while Take removes a matching phrase
 * from the front and TakeOption a keyword and its value from the end. An option must be taken
 * before Rest or Texts, which empty the list, and Finish comes last to reject leftovers.
 */
#include "tools/playtest/script/arguments.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "tools/playtest/failure.h"

namespace playtest {

std::string Unquoted(std::string_view word) {
    // A lone quote is too short to be a pair, so it stays.
    const bool isQuoted = word.size() >= 2 && word.starts_with('"') && word.ends_with('"');
    return std::string(isQuoted ? word.substr(1, word.size() - 2) : word);
}

std::optional<double> ToNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Stopping short of the end means that more than a number was written, as in `5s`.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

Arguments::Arguments(std::string_view text) {
    bool isQuoted = false;
    bool isInWord = false;
    for (const char character : text) {
        if (character == '"') isQuoted = !isQuoted;
        // A closing quote still belongs to its word, since it is no blank: `say "a b"` gives `say`
        // and `"a b"`.
        const bool wasInWord = std::exchange(isInWord, isQuoted || (character != ' ' && character != '\t'));
        if (isInWord && !wasInWord) words.emplace_back();
        if (isInWord) words.back() += character;
    }
    if (isQuoted) Fail("a quote is not closed");
}

void Arguments::Finish() const {
    if (!IsEmpty()) Fail("'{}' is not expected here", words.front());
}

bool Arguments::Take(std::string_view phrase) {
    const auto wanted = Arguments(phrase).words;
    if (wanted.size() > words.size() || !std::equal(wanted.begin(), wanted.end(), words.begin())) return false;
    words.erase(words.begin(), words.begin() + std::ssize(wanted));
    return true;
}

std::optional<Arguments> Arguments::TakeOption(std::string_view keyword) {
    if (words.size() < 2 || words[words.size() - 2] != keyword) return std::nullopt;
    Arguments value(words.back());
    words.resize(words.size() - 2);
    return value;
}

std::string Arguments::Raw() {
    if (IsEmpty()) Fail("the step ends too early");
    auto word = std::move(words.front());
    words.erase(words.begin());
    return word;
}

std::string Arguments::Text() { return Unquoted(Raw()); }

double Arguments::Number() {
    const auto word = Raw();
    const auto number = ToNumber(word);
    if (!number) Fail("'{}' is not a number", word);
    return *number;
}

// Halves round away from zero: 2.5 gives 3.
std::int64_t Arguments::Integer() { return std::llround(Number()); }

double Arguments::Duration() {
    constexpr std::pair<std::string_view, double> kUnits[] = {{"", 1},   {"ms", 0.001}, {"s", 1},
                                                              {"m", 60}, {"h", 3600},   {"d", 86400}};
    const auto word = Raw();
    for (const auto& [unit, seconds] : kUnits) {
        if (!word.ends_with(unit)) continue;
        // `5ms` is no number as it stands, but without `ms` it is 5, which gives 0.005. A unit
        // that leaves no number behind lets the next one try.
        if (const auto count = ToNumber(word.substr(0, word.size() - unit.size()))) return *count * seconds;
    }
    Fail("'{}' is not a length of time", word);
}

// Joins with one blank, so wider gaps outside quotes shrink.
std::string Arguments::Rest() {
    auto rest = Raw();
    while (!IsEmpty()) rest += " " + Raw();
    return rest;
}

std::vector<std::string> Arguments::Texts() {
    std::vector<std::string> texts;
    while (!IsEmpty()) texts.push_back(Text());
    return texts;
}

}  // namespace playtest
