/*
 * Composes the text of a GraphQL operation from a flat, depth-first list of fields. Both setters
 * replace `args` and compose again, while a direct change to another member shows in `query` only
 * after CompleteQuery. JSON arguments become GraphQL by blanking characters in place, so offsets
 * stay the same in input and output.
 */
#include "backend/graphql/query.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

namespace Scripts {
namespace {

std::string GenerateStringTabs(int count) { return std::string(4 * static_cast<std::size_t>(std::max(count, 0)), ' '); }

std::string NewLine(int tabs) { return "\n" + GenerateStringTabs(tabs); }

// The deepest brace comes first: a count of 2 writes one at three tabs, then one at two.
std::string CloseBlocks(int count) {
    std::string text;
    for (int open = count; open >= 1; --open) text += NewLine(open + 1) + "}";
    return text;
}

int Depth(const Query::Field& field) { return static_cast<int>(field.parentIndexes.size()); }

// Parents are told apart by name, so a field must not sit directly under one of its own name.
std::string ComposeSelection(const std::vector<Query::Field>& fields) {
    std::string text;
    std::optional<std::string> parentName;
    const Query::Field* previous = nullptr;
    for (const auto& field : fields) {
        const int depth = Depth(field);
        if (depth == 0) {
            if (parentName) text += CloseBlocks(Depth(*previous));
            parentName.reset();
        } else if (const auto& parent = fields.at(field.parentIndexes.back()); parent.name != parentName) {
            parentName = parent.name;
            // A parent written just before opens its block. Otherwise the field goes back to an
            // earlier parent, and a step from depth 2 to depth 1 closes one block.
            text += &parent == previous ? "{" : CloseBlocks(previous ? Depth(*previous) - depth : 0);
        }
        text += NewLine(depth + 2) + field.name;
        previous = &field;
    }
    return previous ? text + CloseBlocks(Depth(*previous)) : text;
}

std::string_view KindWord(Query::Type type) {
    if (type == Query::Type::Mutation) return "mutation";
    return type == Query::Type::Subscription ? "subscription" : "query";
}

}  // namespace

void Query::SetArgsFromJson(std::string_view json) {
    args = "data: {" + JsonToArgument(json) + "}";
    CompleteQuery();
}

void Query::SetArgs(std::string_view members) {
    args = fmt::format("data : {{{}}}", members);
    CompleteQuery();
}

void Query::CompleteQuery() {
    query = fmt::format("{} {}{{{}{}", KindWord(type), name, NewLine(1), queryString);
    if (!args.empty()) query += "(" + args + ")";
    if (!fields.empty()) query += "{" + ComposeSelection(fields) + NewLine(1) + "}";
    query += "\n}";
}

std::string JsonToArgument(std::string_view json) {
    std::string text(json);
    // The blanking of the first and last character below needs a text that is not empty.
    if (text.empty()) return text;
    bool isInText = false;
    std::size_t textStart = 0;
    for (std::size_t i = 0; i < json.size(); ++i) {
        // Skips the escaped character, so an escaped quote does not end the text.
        if (isInText && json[i] == '\\') {
            ++i;
        } else if (json[i] == '"') {
            isInText = !isInText;
            if (isInText) textStart = i;
            // Only a text with a colon directly after it is a name: {"type":"spin"} keeps the
            // quotes of spin and loses those of type.
            if (!isInText && json.substr(i + 1).starts_with(':')) text[textStart] = text[i] = ' ';
        }
    }
    text.front() = text.back() = ' ';
    return text;
}

}  // namespace Scripts
