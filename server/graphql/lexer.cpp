/*
 * Cuts a text into tokens and always holds the next one, so that a parser can decide before
 * consuming. The constructor reads the first token; Accept and Take hand over the current one and
 * call Advance, which skips blanks and comments and measures the next. Tokens are views into the
 * caller's text, which must outlive the lexer and the views.
 */
#include "server/graphql/lexer.h"

#include <algorithm>

#include "server/support/refusal.h"

namespace server::graphql {
namespace {

constexpr std::string_view kBlockQuote = R"(""")";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsNameStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool IsNamePart(char c) { return IsNameStart(c) || IsDigit(c); }
// Deliberately wide: "1e5" and "-2.5" are one token, but so is "12ab", which then fails as a whole
// when it is read as JSON.
bool IsNumberPart(char c) { return IsNamePart(c) || c == '-' || c == '+' || c == '.'; }

std::size_t RunLength(std::string_view text, bool (*belongs)(char)) {
    return std::ranges::find_if_not(text, belongs) - text.begin();
}

}  // namespace

Lexer::Lexer(std::string_view text) : rest(text) { Advance(); }

bool Lexer::Accept(std::string_view text) {
    if (!At(text)) return false;
    Advance();
    return true;
}

void Lexer::Expect(std::string_view text) {
    if (!Accept(text)) Fail(fmt::format("expected '{}'", text));
}

std::string Lexer::ExpectName() {
    if (!At(Kind::Name)) Fail("expected a name");
    return std::string(Take());
}

std::string_view Lexer::Take() {
    const auto taken = token;
    Advance();
    return taken;
}

// The line has been counted through the token ahead, so a problem with a token already taken may
// be reported on a later line.
void Lexer::Fail(std::string_view problem) const { Refuse(kInvalidDocument, "line {}: {}", line, problem); }

void Lexer::Advance() {
    SkipIgnored();
    std::size_t length = 0;
    // The token is then empty and nothing is removed, so further calls stay at the end.
    if (rest.empty()) {
        kind = Kind::End;
    } else if (IsNameStart(rest[0])) {
        kind = Kind::Name;
        length = RunLength(rest, IsNamePart);
    } else if (IsDigit(rest[0]) || rest[0] == '-') {
        kind = Kind::Number;
        length = RunLength(rest, IsNumberPart);
    } else if (rest[0] == '"') {
        // The block quote is tested first because it also begins with a plain quote. The kind must
        // be set before StringLength, which reads it.
        kind = rest.starts_with(kBlockQuote) ? Kind::BlockString : Kind::String;
        length = StringLength();
    } else if (std::string_view("{}()[]:!").find(rest[0]) != std::string_view::npos) {
        kind = Kind::Punctuator;
        length = 1;
    } else {
        Fail("unexpected character (variables, fragments and directives are not supported)");
    }
    token = rest.substr(0, length);
    line += int(std::ranges::count(token, '\n'));
    rest.remove_prefix(length);
}

// Commas count as blanks, so "[1 2]" and "[1, 2]" give the same tokens.
void Lexer::SkipIgnored() {
    bool inComment = false;
    for (; !rest.empty(); rest.remove_prefix(1)) {
        const char c = rest[0];
        if (c == '\n') {
            ++line;
            inComment = false;
        } else if (c == '#') {
            inComment = true;
        } else if (!inComment && c != ' ' && c != '\t' && c != '\r' && c != ',') {
            return;
        }
    }
}

std::size_t Lexer::StringLength() const {
    const auto quote = kind == Kind::BlockString ? kBlockQuote : kBlockQuote.substr(0, 1);
    for (auto i = quote.size(); i < rest.size(); ++i) {
        if (rest.substr(i).starts_with(quote)) return i + quote.size();
        // Skips the escaped character, so in "a\"b" the inner quote does not end the string and
        // the length is 6, both outer quotes included.
        if (rest[i] == '\\') ++i;
    }
    Fail("a string is not closed");
}

}  // namespace server::graphql
