#pragma once

#include <string>
#include <string_view>

namespace server::graphql {

/// The tokens of a document or a schema, one ahead. Every failure is an INVALID_DOCUMENT refusal with its line.
class Lexer {
public:
    enum class Kind { End, Punctuator, Name, Number, String, BlockString };

    explicit Lexer(std::string_view text);

    bool At(Kind wanted) const { return kind == wanted; }
    /// Tests for a punctuator or a keyword.
    bool At(std::string_view text) const { return token == text; }
    bool Accept(std::string_view text);
    void Expect(std::string_view text);
    std::string ExpectName();
    /// The token as written, quotes included.
    std::string_view Take();

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    void Advance();
    void SkipIgnored();
    std::size_t StringLength() const;

    std::string_view rest;
    std::string_view token;
    Kind kind = Kind::End;
    int line = 1;
};

}  // namespace server::graphql
