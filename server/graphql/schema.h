#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "server/graphql/document.h"

namespace server::graphql {

class Lexer;

/// The types of a schema written in SDL: what a document may ask, and what a result must look like.
class Schema {
public:
    explicit Schema(std::string_view definition);

    /// Refuses an unknown field with INVALID_DOCUMENT and an argument of the wrong shape with INVALID_ARGUMENT.
    void Validate(const Document& document) const;

    /// Cuts a valid document's result down to the selected fields. A result that breaks the schema is a logic error.
    Json Select(const Document& document, const Json& result) const;

private:
    struct Field;
    using Fields = std::map<std::string, Field, std::less<>>;

    struct Field {
        /// As written, such as "[Int!]!".
        std::string type;
        Fields arguments;
    };

    struct Type {
        Fields fields;
        std::vector<std::string> enumerators;
    };

    static Fields ParseFields(Lexer& lexer, std::string_view closer);
    const Type& TypeNamed(std::string_view name) const;
    bool IsLeafValue(std::string_view name, const Json& value) const;
    void ValidateField(const Selection& selection, std::string_view parent) const;
    void ValidateMembers(const Json& object, const Fields& fields, const std::string& path) const;
    void ValidateValue(const Json& value, std::string_view type, const std::string& path) const;
    Json SelectValue(const Selection& selection, std::string_view type, const Json& value) const;

    std::map<std::string, Type, std::less<>> types;
};

/// server/schema.graphql.
const Schema& GameSchema();

}  // namespace server::graphql
