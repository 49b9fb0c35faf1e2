#include "backend/graphql/graph_api.h"
#include "backend/graphql/http_handler.h"
#include "backend/graphql/variables.h"
#include "backend/inventory/inventory_flags.h"
#include "tests/backend/backend_test.h"

namespace Scripts {
namespace {

class DocumentTest : public BackendTest {
protected:
    static Query Define(const std::string& rest) {
        GraphApi::Definition definition;
        definition.Read(Value::Parse("{name: Op, queryString: root, " + rest + "}", "test"), {});
        return definition;
    }
};

TEST_F(DocumentTest, SelectionsAreLaidOutByteForByte) {
    const std::pair<const char*, const char*> cases[] = {
        {"type: Mutation", "mutation Op{\n    root\n}"},
        {"fields: [a, {b: [{c: [d]}, e]}, f]",
         "query Op{\n    root{\n        a\n        b{\n            c{\n                d\n        }\n            e"
         "\n        }\n        f\n    }\n}"},
        {"type: Subscription, fields: [{a: [{b: [c]}]}]",
         "subscription Op{\n    root{\n        a{\n            b{\n                c\n            }\n        }\n    "
         "}\n}"},
    };
    for (const auto& [definition, document] : cases) EXPECT_EQ(Define(definition).query, document);
    EXPECT_THROW(Define("fields: [{a: [{a: [b]}]}]"), LoadError);
}

TEST_F(DocumentTest, OnlyTheQuotesOfMemberNamesBecomeBlanks) {
    const std::pair<Variables, const char*> cases[] = {
        {{}, ""},
        {{{"betMultiplierIndex", 2}}, "data: {  betMultiplierIndex :2 }"},
        {{{"name", R"(a":"b\)"}, {"none", std::optional<int>()}}, R"(data: {  name :"a\":\"b\\", none :null })"},
        {{{"kind", GiftType::Coins}, {"levels", std::vector{1, 2}}}, "data: {  kind :Coins, levels :[1,2] }"},
        {{{"args", Variables{{"count", 1}}}}, "data: {  args :{ count :1} }"},
        {Variables::FromText(R"(id : "x" )"), R"(data : {id : "x" })"},
    };
    for (const auto& [variables, args] : cases) {
        auto definition = Define("type: Query");
        variables.WriteInto(definition);
        EXPECT_EQ(definition.args, args);
    }
}

TEST_F(DocumentTest, APostIsAsciiAndCarriesATokenOnlyWhenThereIsOne) {
    const auto anonymous = HttpHandler::GetPostRequest("https://a.test", "\"Zoë 日\"\n", "");
    EXPECT_EQ(anonymous.body, R"({"query":"\"Zo? ?\"\n"})");
    EXPECT_EQ(anonymous.headers, (platform::Headers{{"Content-Type", "application/json"}}));
    EXPECT_EQ(anonymous.redirectLimit, 0);
    EXPECT_EQ(HttpHandler::GetPostRequest("https://a.test", "", "key").headers.at("Authorization"), "Bearer key");
}

TEST_F(DocumentTest, FlagsSelectTheirFieldsInAscendingOrder) {
    const std::pair<int, const char*> cases[] = {
        {256, ""}, {54, "\n        coins\n        shields\n        buildingsLevels\n        buildingsBroken"}};
    for (const auto& [flags, selection] : cases) {
        EXPECT_EQ(RequestManager::GetInvQuery(static_cast<InventoryFlags>(flags)),
                  "query GetUserInventoryInfo{\n    getUserInventoryInfo{" + std::string(selection) + "}\n}");
    }
}

}  // namespace
}  // namespace Scripts
