/*
 * Reads, merges and writes two nested records that between them hold numbers, an enum, an
 * optional, lists and a map. The FIELDS lists tie the members to their JSON names, and the tests
 * cover lenient matching, the merging rule of each kind of member, the errors and the written
 * text.
 */
#include "core/json/json.h"

#include <gmock/gmock.h>

#include "core/records/enums.h"
#include "engine/data/fields.h"

namespace Scripts {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Cargo {
    // A default other than zero shows whether a member missing from the text keeps its initial
    // value.
    int crates = 7;
    std::string label;
    FIELDS(crates, label)
};

struct Ferry {
    std::string globalID;
    std::int64_t fare = 0;
    float speed = 0;
    std::optional<bool> isFull;
    Resource prize = Resource::NONE;
    // The two list types differ when merged: a plain vector is replaced, while a JsonList grows.
    std::vector<int> decks;
    JsonList<std::string> stops;
    Cargo cargo;
    std::map<std::string, std::vector<Cargo>> holds;
    FIELDS(globalID, fare, speed, isFull, prize, decks, stops, cargo, holds)
};

TEST(JsonTest, ReadsMembersIgnoringCaseAndUnknownKeys) {
    const auto ferry = FromJson<Ferry>(
        R"({"globalId":"f1","FARE":9007199254740993,"prize":"RAID","mast":[1],"holds":{"aft":[{"label":12}]}})");
    EXPECT_EQ(ferry.globalID, "f1");
    // This number is 2 to the power of 53 plus 1, which a double cannot hold, so reading it
    // through one would lose the last digit.
    EXPECT_EQ(ferry.fare, 9007199254740993);
    EXPECT_EQ(ferry.prize, Resource::RAID);
    EXPECT_EQ(ferry.isFull, std::nullopt);
    EXPECT_EQ(ferry.holds.at("aft").at(0).label, "12");
    EXPECT_EQ(ferry.holds.at("aft").at(0).crates, 7);
}

TEST(JsonTest, MergingAppendsListsReplacesArraysAndEntersRecords) {
    Ferry ferry{.globalID = "f1", .fare = 3, .isFull = true, .decks = {1, 2}, .stops = {"pier"}, .cargo = {2, "figs"}};
    // A null empties the text and the optional, a missing member such as fare stays as it was, and
    // an enum may come as a number. The nested record is merged member by member, so its label
    // survives.
    MergeJson(R"({"globalID":null,"isFull":null,"prize":2,"decks":[5],"stops":["reef"],"cargo":{"crates":4}})", ferry);
    EXPECT_EQ(ferry.globalID, "");
    EXPECT_EQ(ferry.fare, 3);
    EXPECT_EQ(ferry.isFull, std::nullopt);
    EXPECT_EQ(ferry.prize, Resource::SPIN);
    EXPECT_THAT(ferry.decks, ElementsAre(5));
    EXPECT_THAT(ferry.stops, ElementsAre("pier", "reef"));
    EXPECT_EQ(ferry.cargo.crates, 4);
    EXPECT_EQ(ferry.cargo.label, "figs");
}

// Several numbers lie just outside a type: 9223372036854775808 is one more than a 64-bit integer
// holds and 2147483648 one more than an int. 1e39 fits a double but not a float. The case with a
// finished cargo before speed shows that the reported path leaves the nested record again, and the
// 100000 brackets must end in an error rather than exhaust the stack.
TEST(JsonTest, TheWrongShapeIsAnErrorThatNamesTheMember) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"fare":"12"})", "fare: expected a number, found string"},
        {R"({"fare":1.5})", "fare: expected a whole number"},
        {R"({"fare":9223372036854775808})", "fare: number out of range"},
        {R"({"fare":1e30})", "fare: number out of range"},
        {R"({"speed":1e39})", "speed: number out of range"},
        {R"({"cargo":{"label":""},"speed":1e999})", "speed: number out of range"},
        {R"({"decks":null})", "decks: expected a list, found null"},
        {R"({"holds":{"aft":[{},{"crates":2147483648}]}})", "holds.aft[1].crates: number out of range"},
        {R"({"globalID":{}})", "globalID: expected a text"},
        {R"({"prize":"CAKE"})", "prize: unknown value"},
        {R"({"cargo":{"label":)" + std::string(100'000, '['), "cargo.label: nested too deeply"},
        {R"({"cargo":{"label":"secret)", "cargo.label: not valid JSON"},
        {"[]", "expected an object, found array"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { FromJson<Ferry>(text); }, ThrowsMessage<JsonError>(testing::StartsWith(message)));
    }
}

TEST(JsonTest, WritesMembersInDeclarationOrder) {
    const Ferry ferry{
        .globalID = "a\"b\n", .speed = 2, .prize = Resource::COIN, .decks = {1, 2}, .holds = {{"aft", {}}}};
    EXPECT_EQ(ToJson(ferry), R"({"globalID":"a\"b\n","fare":0,"speed":2.0,"isFull":null,"prize":1,"decks":[1,2],)"
                             R"("stops":[],"cargo":{"crates":7,"label":""},"holds":{"aft":[]}})");
    // The bare style writes the enumerator's name without quotes, so the result is not standard
    // JSON.
    EXPECT_THAT(ToJson(ferry, EnumStyle::Bare), HasSubstr(R"("prize":COIN,)"));
    // A vector of bool hands out proxy objects instead of bool references, so the writer has to
    // cope with them.
    EXPECT_EQ(ToJson(std::vector{true, false}), "[true,false]");
}

}  // namespace
}  // namespace Scripts
