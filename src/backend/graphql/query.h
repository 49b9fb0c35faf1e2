#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/enum.hpp>

namespace Scripts {

/// The definition of one GraphQL operation, and the document composed from it.
struct Query {
    enum class Type { Query, Mutation, Subscription };
    BOOST_DESCRIBE_NESTED_ENUM(Type, Query, Mutation, Subscription)

    struct Field {
        std::string name;
        /// The positions of the field's ancestors in `fields`, outermost first.
        std::vector<int> parentIndexes;
    };

    std::string name;
    Type type = Type::Query;
    /// The root field.
    std::string queryString;
    /// Depth first, each parent before its children.
    std::vector<Field> fields;
    std::string args;
    /// The document as last composed.
    std::string query;

    /// Makes a record, written as JSON, the argument `data`, and composes the document again.
    void SetArgsFromJson(std::string_view json);
    /// The same for members that are already written in GraphQL.
    void SetArgs(std::string_view members);
    void CompleteQuery();
};

/// The members of a JSON object in GraphQL's syntax: its braces and the quotes around names become blanks. Text
/// values keep their quotes and escapes.
std::string JsonToArgument(std::string_view json);

}  // namespace Scripts
