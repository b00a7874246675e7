/*
 * Pins the JSON that wire records are written as and the way text fields of answers are read.
 * Request records are filled in, written by net::WriteRecord and parsed back, so the checks
 * compare values and JSON types instead of raw text. Answers take the opposite road, from a JSON
 * literal through net::ReadRecord into ResponseData. Enum fields of an answer stay optional text
 * in the record and become enums only when EnumFromText is called on them. The parameterised
 * suites fix what missing, unknown and malformed text gives.
 */
#include "net/ResponseData.h"
#include "net/WireCodec.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using namespace net::wire;
using nlohmann::ordered_json;

// Parsing throws on malformed JSON, so a badly written record fails its test here, before a field
// is compared. The ordered type keeps the fields in the order they were written.
ordered_json Body(const auto& record) { return ordered_json::parse(net::WriteRecord(record)); }

TEST(WireRecords, QuestStartWithoutFriendSendsNullForPartyAndSearchId) {
    QuestStartRequest request;
    request.QuestId = 101;
    // The text "0" is valid digits and parses, but the resulting zero is written as null, the same
    // as the party that was never set.
    request.FriendSearchId = FriendSearchIdFromText("0").Value();
    const auto body = Body(request);
    EXPECT_EQ(body["FriendParty"], nullptr);
    EXPECT_EQ(body["FriendSearchId"], nullptr);
    EXPECT_EQ(body["QuestId"], 101);
}

TEST(WireRecords, QuestStartWithFriendSendsThePartyAsObjectAndTheSearchIdAsNumber) {
    QuestStartRequest request;
    // The party is optional, so it must be created before its fields can be set; without this it
    // would be written as null.
    request.FriendParty.emplace();
    request.FriendParty->id = "9";
    request.FriendParty->user_character_id = "77";
    request.FriendSearchId = FriendSearchIdFromText("123").Value();
    const auto body = Body(request);
    EXPECT_EQ(body["FriendSearchId"], 123);
    EXPECT_TRUE(body["FriendSearchId"].is_number());
    EXPECT_EQ(body["FriendParty"]["user_character_id"], "77");
    // A slot that was not filled stays in the object as an explicit null.
    EXPECT_EQ(body["FriendParty"]["user_equipment_id_1"], nullptr);
}

class SearchIdText : public testing::TestWithParam<const char*> {};

TEST_P(SearchIdText, IsRefusedUnlessDigits) { EXPECT_FALSE(FriendSearchIdFromText(GetParam()).Ok()); }

// Two values are less plain than the rest: "1e3" is a valid JSON number but not plain digits, and
// twenty nines are digits but exceed 64 bits. The third value would read as an extra member if it
// were pasted into a body unchecked.
INSTANTIATE_TEST_SUITE_P(Cases, SearchIdText,
                         testing::Values("", "12a", "1,\"x\":2", "-5", " 5", "1e3", "99999999999999999999"));

// Zero marks an empty slot and gives no value, while a real id becomes its decimal text.
TEST(WireRecords, PartySlotIdsOfZeroAreSentAsNull) {
    EXPECT_FALSE(SlotId(0).has_value());
    EXPECT_EQ(SlotId(42), "42");
}

// The default of AuthCode differs by record: a status request sends null, an unlink request sends
// an empty string. The service type goes out as the enum's number, 2 for GPGS.
TEST(WireRecords, DataLinkBodiesFollowTheirDefaults) {
    const auto status = Body(GetStatusRequest{});
    EXPECT_EQ(status["ServiceType"], 0);
    EXPECT_EQ(status["ServiceId"], nullptr);
    EXPECT_EQ(status["AccessToken"], nullptr);
    EXPECT_EQ(status["AuthCode"], nullptr);
    EXPECT_EQ(Body(UnLinkRequest{})["AuthCode"], "");
    LinkRequest link;
    link.ServiceType = DataLinkServiceType::GPGS;
    EXPECT_EQ(Body(link)["ServiceType"], 2);
}

TEST(WireRecords, TutorialProgressSendsDoneAsTextAndActiveFlagAsNull) {
    TutorialProgress progress;
    progress.tutorial_id = "3";
    progress.done = "1";
    const auto body = Body(progress);
    EXPECT_EQ(body["done"], "1");
    EXPECT_EQ(body["active_flag"], nullptr);
}

TEST(WireRecords, FriendSearchSendsANumberWhileFollowSendsAString) {
    // The id needs more than 32 bits, so a narrower field would change it.
    EXPECT_TRUE(Body(FriendSearchRequest{.SearchId = 123456789012})["SearchId"].is_number());
    EXPECT_EQ(Body(FriendFollowRequest{.SearchId = "123"})["SearchId"], "123");
}

TEST(WireRecords, NewPushSettingsReceiveEverything) {
    // Objects of ordered_json are compared member by member in sequence, so this also fixes the
    // order in which the three fields are written.
    EXPECT_EQ(Body(PushNotificationSettingsRequest{}),
              ordered_json::parse(R"({"ReceiveAnnounce":1,"ReceiveEvent":1,"ReceiveAp":1})"));
}

struct EnumTextCase {
    const char* name;
    // May be std::nullopt, for a field the answer left out or sent as null.
    Text text;
    int32_t value;
};

class PresentTypeText : public testing::TestWithParam<EnumTextCase> {};

TEST_P(PresentTypeText, ReadsNameOrNumber) {
    // Compared as numbers because a value such as 9 has no enumerator to name it.
    EXPECT_EQ(static_cast<int32_t>(EnumFromText<PresentType>(GetParam().text)), GetParam().value);
}

// Names must match in letter case, so "item" gives 0. A number must fill the whole text, so "2x"
// gives 0 too, not 2. A number without an enumerator is kept: "9" stays 9.
INSTANTIATE_TEST_SUITE_P(Cases, PresentTypeText,
                         testing::Values(EnumTextCase{"Name", "Item", 1}, EnumTextCase{"Number", "1", 1},
                                         EnumTextCase{"LastName", "ElementStone", 5},
                                         EnumTextCase{"UnlistedNumber", "9", 9}, EnumTextCase{"OtherCase", "item", 0},
                                         EnumTextCase{"Empty", "", 0}, EnumTextCase{"None", std::nullopt, 0},
                                         EnumTextCase{"NumberAndJunk", "2x", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WireRecords, FriendStatusAndChallengeCategoryReadByName) {
    EXPECT_EQ(EnumFromText<FriendStatus>("MUTUAL_FOLLOW"), FriendStatus::MUTUAL_FOLLOW);
    EXPECT_EQ(EnumFromText<ListCategory>("Beginner"), ListCategory::Beginner);
    EXPECT_EQ(EnumFromText<ExchangeDisplayStatus>("New"), ExchangeDisplayStatus::New);
}

class RewardIsNew : public testing::TestWithParam<std::pair<Text, bool>> {};

// Unlike the enum names above, the flag is accepted in other letter cases; a missing flag counts
// as not new.
TEST_P(RewardIsNew, IgnoresLetterCase) {
    Reward reward;
    reward.is_new = GetParam().first;
    EXPECT_EQ(IsNew(reward), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Cases, RewardIsNew,
                         testing::Values(std::pair<Text, bool>{"True", true}, std::pair<Text, bool>{"TRUE", true},
                                         std::pair<Text, bool>{"false", false}, std::pair<Text, bool>{"False", false},
                                         std::pair<Text, bool>{std::nullopt, false}));

// An id without a name, or a name with id 0, does not count as another player's receipt.
TEST(WireRecords, ReceiptOfAnotherPlayerNeedsBothIdAndName) {
    auto purchase = [](int32_t id, Text name) {
        BillingGooglePurchase answer;
        answer.UserDifferentId = id;
        answer.UserDifferentName = std::move(name);
        return answer;
    };
    EXPECT_FALSE(IsOtherPlayersReceipt(purchase(5, "")));
    EXPECT_FALSE(IsOtherPlayersReceipt(purchase(5, std::nullopt)));
    EXPECT_FALSE(IsOtherPlayersReceipt(purchase(0, "B")));
    EXPECT_TRUE(IsOtherPlayersReceipt(purchase(5, "B")));
}

TEST(WireRecords, PurchaseWithoutReceiptMaterialSkipsVerification) {
    // An empty string counts as missing here, just like std::nullopt; one filled argument is
    // enough to require verification.
    EXPECT_TRUE(SkipsVerification(std::nullopt, "", std::nullopt));
    EXPECT_FALSE(SkipsVerification(std::nullopt, "data", std::nullopt));
    BillingGooglePurchaseRequest request;
    request.IsSkipVerification = true;
    EXPECT_TRUE(Body(request)["IsSkipVerification"].get<bool>());
}

TEST(WireRecords, TreasureRewardRowReadsItsRewardTypeByNameOrNumber) {
    EXPECT_EQ(TreasuresItemList("1", 2, "Character", 3, 4, 500).RewardType, PresentType::Character);
    EXPECT_EQ(TreasuresItemList("1", 2, "4", 3, 4, 500).RewardType, PresentType::Character);
    // An unknown name gives 0 instead of failing the construction of the row.
    EXPECT_EQ(static_cast<int32_t>(TreasuresItemList("1", 2, "gem", 3, 4, 500).RewardType), 0);
}

TEST(WireRecords, RewardReadFromAnswerKeepsItsPossessionAndEmptyEquipmentList) {
    auto read = net::ReadRecord<ResponseData>(
        R"({"RewardList":[{"id":"1","reward_type":"Item","reward_id":"30","reward_num":"2","is_new":"True",)"
        R"("UserItem":{"id":"5","item_id":"30","number":"12"},"drop_type":"2"}]})");
    // Has to stop the test on failure, since the lines below dereference the result.
    ASSERT_TRUE(read.Ok()) << read.Error();
    const Reward& reward = read->RewardList.at(0);
    EXPECT_EQ(EnumFromText<PresentType>(reward.reward_type), PresentType::Item);
    EXPECT_EQ(reward.UserItem.number, "12");
    EXPECT_EQ(EnumFromText<DropType>(reward.drop_type), DropType::Box);
    // The answer names neither an equipment list nor a present, so both keep their defaults: an
    // empty list and a record without an id.
    EXPECT_TRUE(reward.UserEquipmentList.empty());
    EXPECT_FALSE(reward.UserPresent.id.has_value());
}

TEST(WireRecords, EventPeriodDatesReadTheirOwnTexts) {
    // The four dates all differ, so a field filled from its neighbour's text would be noticed.
    auto read = net::ReadRecord<ResponseData>(
        R"({"QuestEventPeriodList":[{"id":3,"gate_open":"2026-03-01 10:00:00","start_at":"2026-03-02 11:00:00",)"
        R"("end_at":"2026-03-09 12:30:00","gate_close":"2026-03-10 13:00:00"}]})");
    ASSERT_TRUE(read.Ok()) << read.Error();
    const QuestEventPeriodListData& period = read->QuestEventPeriodList.at(0);
    EXPECT_EQ(period.gate_open, "2026-03-01 10:00:00");
    EXPECT_EQ(period.start_at, "2026-03-02 11:00:00");
    EXPECT_EQ(period.end_at, "2026-03-09 12:30:00");
    EXPECT_EQ(period.gate_close, "2026-03-10 13:00:00");
}

}  // namespace
