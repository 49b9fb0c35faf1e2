/*
 * Sends sound and broken requests to a game server within the process and checks the replies,
 * error codes and HTTP statuses. The client from the shared fixture posts GraphQL documents, raw
 * requests go straight to the server's handler, and the control interface reads or sets a player's
 * state. Where a refusal must have no effect, the state is read before and after and compared as a
 * whole. One case skips the server and puts faulty results straight through the schema.
 */
#include "server/graphql/schema.h"
#include "server/support/refusal.h"
#include "tests/server/server_test.h"

namespace server {

using ApiTest = ServerTest;

TEST_F(ApiTest, EveryQueryOfTheGameSelectsOnlyWhatTheSchemaHas) {
    // Without this, an empty or badly loaded query list would let the loop pass without checking
    // anything.
    ASSERT_GT(GameQueries().size(), 40U);
    for (const auto& [name, query] : GameQueries()) {
        const auto reply = me.Post(query.keyword + "{" + query.root + query.selection + "}");
        if (!reply.contains("errors")) continue;
        // Arguments are checked after the selection, and these documents carry none.
        EXPECT_THAT(reply["errors"][0]["error"], testing::AnyOf(kInvalidArgument, kNotAllowed)) << name << reply;
    }
}

// The document mixes in a comment, line breaks, a comma and an alias. The reply uses the alias
// "held" as the member name, and comparing the dumped text also checks the order of the members.
TEST_F(ApiTest, RepliesHoldTheSelectedFieldsInTheirOrder) {
    const auto reply =
        me.Post("query GetUserInventoryInfo{\n    getUserInventoryInfo{ # flags\n stars, held: shields}\n}");
    EXPECT_EQ(reply.dump(), R"({"data":{"getUserInventoryInfo":{"stars":0,"held":0}}})");
}

TEST_F(ApiTest, TextArgumentsCannotChangeTheDocument) {
    // Holds a quote and brackets that would close the argument if they were not escaped, along
    // with a backslash and a letter beyond ASCII.
    const std::string name = "\"}) {x} \\ : caf\u00e9'; DROP TABLE players";
    // The blanks, angle brackets and line break around the name are dropped on the way in, while
    // everything inside must survive unchanged.
    me.Call("UpdateUser", {{"userName", " <" + name + ">\n"}, {"photoId", 2}});
    EXPECT_EQ(me.Inventory()["username"], name);
    // The photo is sent as an index into the list of addresses and comes back as the address
    // itself.
    EXPECT_EQ(me.Inventory()["photo"], me.Call("GetGameParams")["USERS_PHOTOS"][2]);
}

TEST_F(ApiTest, BadDocumentsAreRefusedAndChangeNothing) {
    const auto spin = [](const std::string& data) { return "mutation{doSpin(data: " + data + "){reward}}"; };
    const std::pair<std::string, const char*> cases[] = {
        {"{getUserInfo{username", kInvalidDocument},
        {"{getUserInfo{}}", kInvalidDocument},
        {"{getUserInfo}", kInvalidDocument},
        {"{getUserInfo{password}}", kInvalidDocument},
        {"{getUserInfo{username{length}}}", kInvalidDocument},
        {"{getUserInfo{username} getNews{title}}", kInvalidDocument},
        {"{getUserInfo{...all}}", kInvalidDocument},
        {"query{doSpin(data: {betMultiplierIndex: 0}){reward}}", kInvalidDocument},
        {"mutation{doSpin(data: {betMultiplierIndex: 0}){reward secret}}", kInvalidDocument},
        {spin(std::string(20'000, '[')), kInvalidDocument},
        {spin("\"open"), kInvalidDocument},
        {spin(R"("\ud800")"), kInvalidDocument},
        {spin("{betMultiplierIndex: 0, betMultiplierIndex: 1}"), kInvalidDocument},
        {spin("{}"), kInvalidArgument},
        {spin("[]"), kInvalidArgument},
        {spin("{betMultiplierIndex: \"0\"}"), kInvalidArgument},
        {spin("{betMultiplierIndex: 0.5}"), kInvalidArgument},
        {spin("{betMultiplierIndex: 4294967296}"), kInvalidArgument},
        {spin("{betMultiplierIndex: 18446744073709551615}"), kInvalidArgument},
        {spin("{betMultiplierIndex: 0, coins: 1}"), kInvalidArgument},
        {spin("{betMultiplierIndex: -1}"), kInvalidArgument},
        {spin("{betMultiplierIndex: 99}"), kInvalidArgument},
        {"mutation{buildVillage(data: {buildingIndex: 5}){coins}}", kInvalidArgument},
        {"mutation{updateUser(data: {userName: \"a\", photoId: 99}){photo}}", kInvalidArgument},
        {"mutation{finishTutorial(data: {tutorialName: \"a\"}){coins}}", kInvalidArgument},
        {"mutation{unlockPet(data: {id: \"a\"}){id}}", kInvalidArgument},
        {"mutation{sendGiftToAllFriends(data: {type: \"None\"}){sentCount}}", kInvalidArgument},
    };
    const auto before = control.Get(me.id, "");
    for (const auto& [document, code] : cases) EXPECT_EQ(me.Post(document)["errors"][0]["error"], code) << document;
    // One comparison after all the documents is enough, since a change left by any of them would
    // show here.
    EXPECT_EQ(control.Get(me.id, ""), before);
}

TEST_F(ApiTest, BadRequestsGetAnErrorStatus) {
    // The 30,000 nested brackets are well-formed JSON, yet too deep, while the 100,000 blanks are
    // refused for their size with 413. The second picture path leads back into the picture folder
    // and still gets 404, so a path with ".." is not resolved first.
    const std::pair<HttpRequest, int> cases[] = {
        {{"POST", "/graphql", {}, "{\"query\": "}, 400},
        {{"POST", "/graphql", {}, "{\"query\": 5}"}, 400},
        {{"POST", "/graphql", {}, "{\"query\": \"\xff\"}"}, 400},
        {{"POST", "/graphql", {}, std::string(30'000, '[') + std::string(30'000, ']')}, 400},
        {{"POST", "/graphql", {}, std::string(100'000, ' ')}, 413},
        {{"GET", "/graphql"}, 405},
        {{"GET", "/pictures/../server/slots.yaml"}, 404},
        {{"GET", "/pictures/../pictures/fallback.png"}, 404},
        {{"GET", "/pictures//etc/passwd"}, 404},
        {{"GET", "/sandbox/graph/me?access_token=%"}, 401},
        {{"POST", "/sandbox/links", {}, R"({"link": "file:///etc/passwd"})"}, 400},
        {{"POST", "/sandbox/store/purchase", {}, "[1]"}, 404},
        {{"POST", "/sandbox/social/login", {}, "{"}, 400},
    };
    for (const auto& [request, status] : cases) {
        const auto response = game.Handle(request);
        EXPECT_EQ(response.status, status) << request.target << request.body.substr(0, 40);
        // Every refusal, whatever its status, carries a body with a message.
        EXPECT_THAT(response.body, testing::HasSubstr("message"));
    }
}

TEST_F(ApiTest, EveryPictureAddressFollowsTheHostAndServesAPng) {
    const auto params = me.Call("GetGameParams");
    std::vector<std::string> addresses = params["USERS_PHOTOS"];
    addresses.push_back(params["BROKEN_PHOTO"]);
    // This is the Host header that the client sends, so the server has to build its addresses from
    // the request. Cutting the origin off leaves the path to ask the server for.
    for (const std::string origin = "http://game.test:81"; const auto& address : addresses) {
        ASSERT_TRUE(address.starts_with(origin)) << address;
        EXPECT_TRUE(game.Handle({"GET", address.substr(origin.size())}).body.starts_with("\x89PNG")) << address;
    }
}

TEST(SchemaTest, AResultThatBreaksTheSchemaIsNeverSent) {
    const auto document = graphql::Parse("mutation{doRaid{rewards maxReward}}");
    for (const char* result : {R"({"rewards": [1]})", R"({"rewards": 1, "maxReward": 1})", "[]"}) {
        // The first result lacks maxReward, the second gives rewards as a bare number and the
        // third is no object. They throw a logic_error because the server made the result, so the
        // player's request is not to blame.
        EXPECT_THROW(graphql::GameSchema().Select(document, Json::parse(result)), std::logic_error) << result;
    }
}

TEST_F(ApiTest, ControlRefusesStatesThatCannotExist) {
    const auto before = control.Get(me.id, "");
    // Pairs of a dotted path into the player's state and the JSON text to put there: an unknown
    // name, wrong types, broken JSON, and levels or places out of range.
    for (const auto& [path, json] : {std::pair{"coinz", "1"},
                                     {"coins", "\"many\""},
                                     {"coins", "{"},
                                     {"location", "99"},
                                     {"buildingsLevels", "[1]"},
                                     {"pets.mole.level", "99"},
                                     {"globalId", "\"a\""}}) {
        EXPECT_THROW(control.Set(me.id, path, json), std::runtime_error) << path;
    }
    EXPECT_THROW(control.ForceSpins(me.id, {"raid", "jackpot"}), std::runtime_error);
    EXPECT_EQ(control.Get(me.id, ""), before);
}

}  // namespace server
