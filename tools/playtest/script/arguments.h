#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace playtest {

/// The words of a step, taken from the front. Blanks inside double quotes do not end a word.
/// Asking for a word that is missing or malformed throws.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    bool IsEmpty() const { return words.empty(); }
    /// Throws when words are left over.
    void Finish() const;

    /// Takes these words, separated by blanks, if they come next.
    bool Take(std::string_view phrase);
    /// Takes `keyword VALUE` off the end, if it is there, and returns the value.
    std::optional<Arguments> TakeOption(std::string_view keyword);

    /// As written, quotes included.
    std::string Raw();
    std::string Text();
    double Number();
    std::int64_t Integer();
    /// A number of seconds, or one that ends in ms, s, m, h or d.
    double Duration();

    /// All remaining words, as written.
    std::string Rest();
    std::vector<std::string> Texts();

private:
    std::vector<std::string> words;
};

/// Without the double quotes around it, if it has them.
std::string Unquoted(std::string_view word);
/// Nothing unless the whole text is a number.
std::optional<double> ToNumber(std::string_view text);

}  // namespace playtest
