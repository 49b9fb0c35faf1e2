/*
 * Turns marked-up UTF-8 into a flat list of characters that each carry their own colour and size.
 * The reader eats its input from the front: at each position it tries a tag and otherwise takes
 * one character. Open colours and sizes sit on two separate stacks whose tops are stamped on
 * whatever is appended. PlainText runs the same parser and encodes the characters back, while
 * LiteralText works the other way and wraps text so that the parser yields it unchanged.
 */
#include "engine/text/rich_text.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include <boost/locale/utf.hpp>

namespace engine {
namespace {

using Utf8 = boost::locale::utf::utf_traits<char>;

constexpr char32_t kReplacementCharacter = U'\uFFFD';
constexpr char32_t kPictureCharacter = U'\uFFFC';
constexpr std::size_t kLongestTag = 32;
constexpr float kLargestTextSize = 1000;
constexpr std::string_view kLiteralEnd = "</noparse>";

bool SkipPrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// Succeeds only if the number reaches the end of the text, so "12px" and an empty value give
// nothing. Leading spaces are skipped here because from_chars does not accept them.
template <class Number, class... Base>
std::optional<Number> ReadTagNumber(std::string_view text, Base... base) {
    while (SkipPrefix(text, " ")) {
    }
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number, base...);
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

// Reports success even with nothing open, so a stray closing tag vanishes instead of showing as
// text.
template <class T>
bool CloseTag(std::vector<T>& open) {
    if (!open.empty()) open.pop_back();
    return true;
}

class RichTextReader {
public:
    RichTextReader(std::string_view text, float baseSize) : rest(text), baseSize(baseSize) {}

    std::vector<RichCharacter> Read() && {
        while (!rest.empty()) {
            if (!ReadTag()) Append(ReadCharacter());
        }
        return std::move(characters);
    }

private:
    char32_t ReadCharacter() {
        auto next = rest.begin();
        const auto code = Utf8::decode(next, rest.end());
        const bool isBroken = code == boost::locale::utf::illegal || code == boost::locale::utf::incomplete;
        // A broken sequence costs a single byte, however far the decoder looked, so valid
        // characters right after it survive and the loop in Read still moves on.
        rest.remove_prefix(isBroken ? 1 : next - rest.begin());
        return isBroken ? kReplacementCharacter : code;
    }

    bool ReadTag() {
        if (isLiteral) {
            // Inside a literal run only its end tag counts; anything else returns false and is
            // appended as a character.
            isLiteral = !SkipPrefix(rest, kLiteralEnd);
            return !isLiteral;
        }
        if (rest.front() != '<') return false;
        // The bounded search keeps a text full of unclosed brackets from being scanned to its end
        // at each one.
        const auto end = rest.substr(0, kLongestTag).find('>');
        if (end == std::string_view::npos || !Apply(rest.substr(1, end - 1))) return false;
        rest.remove_prefix(end + 1);
        return true;
    }

    bool Apply(std::string_view tag) {
        if (SkipPrefix(tag, "color=#")) return OpenColor(tag);
        if (SkipPrefix(tag, "size=")) return OpenSize(tag);
        if (SkipPrefix(tag, "sprite=") || SkipPrefix(tag, "sprite index=")) return AppendSprite(tag);
        if (tag == "/color") return CloseTag(colors);
        if (tag == "/size") return CloseTag(sizes);
        // Only reached outside a literal run, so an unknown tag leaves the flag false and is shown
        // as text.
        isLiteral = tag == "noparse";
        return isLiteral;
    }

    bool OpenColor(std::string_view digits) {
        const auto value = ReadTagNumber<std::uint32_t>(digits, 16);
        if (!value || (digits.size() != 6 && digits.size() != 8)) return false;
        // Six digits gain full alpha: FF8000 becomes FF8000FF.
        colors.push_back(digits.size() == 6 ? *value << 8 | 0xFF : *value);
        return true;
    }

    bool OpenSize(std::string_view amount) {
        const bool isPercentage = amount.ends_with('%');
        if (isPercentage) amount.remove_suffix(1);
        const auto value = ReadTagNumber<float>(amount);
        // Written as a negation so that NaN, which from_chars can read, is refused too.
        if (!value || !(*value > 0)) return false;
        // A percentage is of the base size, not of the enclosing tag: with base 40, 50% gives 20
        // at any depth.
        sizes.push_back(std::min(isPercentage ? baseSize * *value / 100 : *value, kLargestTextSize));
        return true;
    }

    bool AppendSprite(std::string_view number) {
        const auto index = ReadTagNumber<int>(number);
        if (!index || *index < 0) return false;
        Append(kPictureCharacter).sprite = index;
        return true;
    }

    RichCharacter& Append(char32_t code) {
        return characters.emplace_back(RichCharacter{
            .code = code,
            .color = colors.empty() ? std::nullopt : std::optional(colors.back()),
            .size = sizes.empty() ? baseSize : sizes.back(),
        });
    }

    std::string_view rest;
    float baseSize;
    bool isLiteral = false;
    std::vector<std::uint32_t> colors;
    std::vector<float> sizes;
    std::vector<RichCharacter> characters;
};

}  // namespace

std::vector<RichCharacter> ParseRichText(std::string_view text, float baseSize) {
    return RichTextReader(text, baseSize).Read();
}

// Each bracket gets a run of its own, so that the text cannot end the run early with a closing tag.
std::string LiteralText(std::string_view text) {
    std::string literal;
    for (const char character : text) {
        if (character == '<') {
            literal.append("<noparse><").append(kLiteralEnd);
        } else {
            literal += character;
        }
    }
    return literal;
}

std::string PlainText(std::string_view text) {
    std::string plain;
    // The base size is arbitrary here, since only the codes are used.
    for (const RichCharacter& character : ParseRichText(text, 1)) {
        if (!character.sprite) Utf8::encode(character.code, std::back_inserter(plain));
    }
    return plain;
}

}  // namespace engine
