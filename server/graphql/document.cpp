/*
 * Turns the text of one operation into a tree of selections by recursive descent. Each parse
 * method looks at the lexer's token ahead, consumes what belongs to it and calls the next method
 * for what is nested. Arguments become JSON values on the way. Whether the names exist is not
 * asked here but in Schema::Validate.
 */
#include "server/graphql/document.h"

#include "server/graphql/lexer.h"

namespace server::graphql {
namespace {

class DocumentParser {
public:
    explicit DocumentParser(std::string_view text) : lexer(text) {}

    Document ParseDocument() {
        const bool isMutation = lexer.Accept("mutation");
        // The keyword may be left out, which makes a query, and an operation's name is read and
        // dropped.
        if ((isMutation || lexer.Accept("query")) && lexer.At(Lexer::Kind::Name)) lexer.Take();
        auto roots = ParseSelections(0);
        if (roots.size() != 1) lexer.Fail("an operation selects exactly one root field");
        if (!lexer.At(Lexer::Kind::End)) lexer.Fail("a document holds exactly one operation");
        return {isMutation ? "Mutation" : "Query", std::move(roots.front())};
    }

private:
    static constexpr int kMaxDepth = 12;
    static constexpr std::size_t kMaxWidth = 100;

    // Bounds the recursion, and so the stack. It runs before an entry is added: depth 12 passes
    // and 13 is refused, the 100th entry passes and the 101st is refused.
    void Limit(int depth, std::size_t width) const {
        if (depth > kMaxDepth) lexer.Fail("nested too deeply");
        if (width >= kMaxWidth) lexer.Fail("too many entries");
    }

    std::vector<Selection> ParseSelections(int depth) {
        std::vector<Selection> selections;
        lexer.Expect("{");
        // The body runs before the closing brace is looked for, so "{}" is refused for lack of a
        // name.
        do {
            Limit(depth, selections.size());
            selections.push_back(ParseField(depth));
        } while (!lexer.Accept("}"));
        return selections;
    }

    Selection ParseField(int depth) {
        Selection field;
        field.key = lexer.ExpectName();
        // "a: b" gives key a and name b; a plain "b" gives b for both.
        field.name = lexer.Accept(":") ? lexer.ExpectName() : field.key;
        if (lexer.Accept("(")) field.arguments = ParseMembers(")", depth + 1);
        if (lexer.At("{")) field.fields = ParseSelections(depth + 1);
        return field;
    }

    Json ParseMembers(std::string_view closer, int depth) {
        Json object = Json::object();
        // Unlike a selection, this may be empty. At the end of the text ExpectName refuses, which
        // ends the loop.
        while (!lexer.Accept(closer)) {
            Limit(depth, object.size());
            const auto name = lexer.ExpectName();
            if (object.contains(name)) lexer.Fail(name + " is given twice");
            lexer.Expect(":");
            object[name] = ParseValue(depth);
        }
        return object;
    }

    Json ParseList(int depth) {
        Json list = Json::array();
        while (!lexer.Accept("]")) {
            Limit(depth, list.size());
            list.push_back(ParseValue(depth));
        }
        return list;
    }

    Json ParseValue(int depth) {
        if (lexer.Accept("{")) return ParseMembers("}", depth + 1);
        if (lexer.Accept("[")) return ParseList(depth + 1);
        // Strings, numbers, booleans and null are written as in JSON, and the schema has no input enums.
        auto literal = Json::parse(lexer.Take(), nullptr, false);
        // Parsing without exceptions yields a discarded value for a bare name, a block string or
        // the empty token at the end.
        if (literal.is_discarded()) lexer.Fail("expected a value");
        return literal;
    }

    Lexer lexer;
};

}  // namespace

Document Parse(std::string_view text) { return DocumentParser(text).ParseDocument(); }

}  // namespace server::graphql
