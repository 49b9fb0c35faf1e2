#pragma once

#include <string>
#include <vector>

#include "backend/graphql/query.h"
#include "engine/data/data_asset.h"
#include "engine/data/reflection.h"

namespace Scripts {

/// The query asset: the definition of every operation, and where to send them.
class GraphApi : public engine::DataAsset {
public:
    /// Authored as {name, type, queryString, fields}; a field with children is a map from its name to their list.
    struct Definition : Query {
        void Read(const engine::Value& value, const engine::Reader& reader);
    };

    /// Use the server paths' API address rather than `url`.
    bool isAutoUrl = true;
    std::string url;
    /// Of every kind.
    std::vector<Definition> queries;
    FIELDS(isAutoUrl, url, queries)

    /// The bearer token of every document; empty before the first login.
    std::string authToken;

    std::string Url() const;
    void SetAuthToken(std::string token) { authToken = std::move(token); }

    /// Null when the asset has no such operation of that kind.
    const Query* GetQueryByName(std::string_view queryName, Query::Type type) const;
};

}  // namespace Scripts
