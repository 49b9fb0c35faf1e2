/*
 * Reads the operations of the query asset and finds them by name and kind. Definition::Read takes
 * the plain keys, has ReadSelection flatten the nested fields into one list, and calls
 * CompleteQuery once all keys are in.
 */
#include "backend/graphql/graph_api.h"

#include "backend/server_selector.h"

namespace Scripts {

REGISTER_CLASS(GraphApi);

namespace {

// Writes parents before their children and gives each field the indexes of its ancestors,
// outermost first. A list of `id` and `user` with the child `name` gives id {}, user {} and name
// {1}, as user sits at index 1.
void ReadSelection(const engine::Value& list, const std::vector<int>& ancestors, std::vector<Query::Field>& fields) {
    for (const auto& item : list.Items()) {
        if (item.IsScalar()) {
            fields.push_back({item.Text(), ancestors});
            continue;
        }
        for (const auto& parent : item.Members()) {
            if (!ancestors.empty() && fields[ancestors.back()].name == parent.Key()) {
                parent.Fail("a field with children cannot sit directly under one of the same name");
            }
            auto lineage = ancestors;
            // Taken before the push below, so the size is the index that the parent is about to
            // get.
            lineage.push_back(static_cast<int>(fields.size()));
            fields.push_back({parent.Key(), ancestors});
            ReadSelection(parent, lineage, fields);
        }
    }
}

}  // namespace

void GraphApi::Definition::Read(const engine::Value& value, const engine::Reader& reader) {
    for (const auto& member : value.Members()) {
        if (member.Key() == "name") {
            name = member.Text();
        } else if (member.Key() == "type") {
            engine::ReadValue(member, type, reader);
        } else if (member.Key() == "queryString") {
            queryString = member.Text();
        } else if (member.Key() == "fields") {
            ReadSelection(member, {}, fields);
        } else {
            member.Fail("unknown key '" + member.Key() + "'");
        }
    }
    if (name.empty() || queryString.empty()) value.Fail("an operation needs a name and a queryString");
    CompleteQuery();
}

std::string GraphApi::Url() const { return isAutoUrl ? ServerSelector::Servers().API : url; }

const Query* GraphApi::GetQueryByName(std::string_view queryName, Query::Type type) const {
    const auto found = std::ranges::find_if(
        queries, [&](const Query& definition) { return definition.name == queryName && definition.type == type; });
    // Points into `queries`, so the result is valid only until that vector changes.
    return found != queries.end() ? &*found : nullptr;
}

}  // namespace Scripts
