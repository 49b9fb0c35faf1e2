#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "server/support/json.h"

namespace server::graphql {

struct Selection {
    /// The member that holds the result: the alias, or else the name.
    std::string key;
    std::string name;
    Json arguments = Json::object();
    std::vector<Selection> fields;
};

/// One operation with one root field, which is all that the game sends.
struct Document {
    /// "Query" or "Mutation".
    std::string rootType;
    Selection root;
};

/// Refuses with INVALID_DOCUMENT.
Document Parse(std::string_view text);

}  // namespace server::graphql
