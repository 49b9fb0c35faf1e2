/*
 * Turns named operations of the game into GraphQL documents and sends them through a transport
 * function as the given player. The documents are built from the game's own query asset, so the
 * tests ask for the same fields as the game. Calls pass from Call or ErrorOf through Send, which
 * writes the document, to Post, which adds the headers and parses the reply. LogIn stores the
 * tokens that later posts carry.
 */
#include "tests/server/client.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

#include "server/game_server.h"

namespace server {
namespace {

// A plain entry is a field; any other is a map whose single key names a field with a selection of
// its own. The list stars, pets: [id] becomes {stars pets{id}}, apart from line breaks.
std::string SelectionOf(const YAML::Node& fields) {
    std::string text = "{";
    for (const auto& field : fields) {
        text += "\n  ";
        text += field.IsScalar() ? field.Scalar() : field.begin()->first.Scalar() + SelectionOf(field.begin()->second);
    }
    return text + "}";
}

/// JSON with blanks for the quotes around member names.
std::string ArgumentOf(const Json& value) {
    // The object {"id": 3} becomes {  id :3 }. Values other than objects are dumped as JSON, whose
    // escapes keep a text inside its own quotes.
    if (!value.is_object()) return value.dump();
    std::vector<std::string> members;
    for (const auto& member : value.items()) members.push_back(" " + member.key() + " :" + ArgumentOf(member.value()));
    return fmt::format("{{ {} }}", fmt::join(members, ","));
}

}  // namespace

const std::map<std::string, GameQuery>& GameQueries() {
    // The asset is read once, on the first call, and the references handed out stay good until the
    // program ends.
    static const auto queries = [] {
        // Starts from the program's own location, so the tests may run from any working directory.
        const auto programs = std::filesystem::canonical("/proc/self/exe").parent_path();
        const auto asset = YAML::LoadFile(programs / "../share/zandor/data/graph_api_ms7.yaml");
        std::map<std::string, GameQuery> byName;
        for (const auto& query : asset["queries"]) {
            byName[query["name"].Scalar()] = {query["type"].Scalar() == "Mutation" ? "mutation" : "query",
                                              query["queryString"].Scalar(), SelectionOf(query["fields"])};
        }
        return byName;
    }();
    return queries;
}

void Client::LogIn(const std::string& operation, const Json& data) {
    const auto tokens = Call(operation, data);
    accessToken = tokens.at("accessToken");
    refreshToken = tokens.at("refreshToken");
    // Asks for the id last, since Post needs the new access token to speak for this player.
    id = Call("GetUserInfo").at("globalID");
}

// Throws on any status but 200. GraphQL errors arrive with 200 and are left in the reply for the
// caller. The token and request key are sent only when set.
Json Client::Post(const std::string& document) const {
    HttpRequest request{"POST", "/graphql", {{"Host", "game.test:81"}}, ToText({{"query", document}})};
    if (!accessToken.empty()) request.headers.emplace_back("authorization", "Bearer " + accessToken);
    if (!requestKey.empty()) request.headers.emplace_back(kRequestKeyHeader, requestKey);
    const auto response = transport(request);
    if (response.status != 200) throw std::runtime_error(fmt::format("status {}: {}", response.status, document));
    return Json::parse(response.body);
}

Json Client::Send(const std::string& operation, const Json& data) const {
    const auto& query = GameQueries().at(operation);
    // Null data leaves out the whole argument list, brackets included. An operation that the asset
    // lacks makes the lookup above throw.
    const auto argument = data.is_null() ? "" : "(data: " + ArgumentOf(data) + ")";
    return Post(fmt::format("{} {}{{\n{}{}{}\n}}", query.keyword, operation, query.root, argument, query.selection));
}

Json Client::Call(const std::string& operation, const Json& data) const {
    const auto reply = Send(operation, data);
    if (reply.contains("errors")) throw std::runtime_error(operation + ": " + reply.dump());
    // Each document has one root field, so the front member is its result, whatever its name.
    return reply.at("data").front();
}

// Returns the error code, or an empty text on success. A refusal must also come with the
// operation's root field set to null.
std::string Client::ErrorOf(const std::string& operation, const Json& data) const {
    const auto reply = Send(operation, data);
    if (!reply.contains("errors")) return "";
    EXPECT_EQ(reply.at("data"), Json({{GameQueries().at(operation).root, nullptr}}));
    return reply.at("errors").at(0).at("error");
}

// Sends back the building levels seen in the village along with the target, as the attack call
// expects them.
Json Client::AimAt(const Json& village, int building) {
    return {{"targetGlobalId", village.at("globalId")},
            {"buildingIndex", building},
            {"clientBuildingsLevels", village.at("buildingsLevels")}};
}

}  // namespace server
