#include "net/WireCodec.h"

#include "net/RecordFields.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <type_traits>
#include <vector>

namespace {

using namespace net::wire;
using nlohmann::ordered_json;

template <typename T>
T ReadOk(std::string_view json) {
    auto read = net::ReadRecord<T>(json);
    EXPECT_TRUE(read.Ok()) << read.Error();
    return read.Ok() ? std::move(read).Value() : T{};
}

// Fills every field through the field descriptions with distinct values: some texts none, one in
// five the literal text "<null>", lists with two entries, optional records engaged.
struct Filler {
    int counter = 0;

    template <typename M>
    void operator()(std::string_view, M& member) { Fill(member); }

    void Fill(Text& text) {
        ++counter;
        if (counter % 4 == 0) text.reset();
        else if (counter % 5 == 0) text = "<null>";
        else text = "v" + std::to_string(counter) + " <b>\"q\"</b> ü";
    }
    void Fill(std::string& text) { text = "s" + std::to_string(++counter); }
    void Fill(int32_t& value) { value = -(++counter); }
    void Fill(int64_t& value) { value = (int64_t{1} << 40) + ++counter; }
    void Fill(bool& value) { value = ++counter % 2 == 0; }
    void Fill(std::optional<int64_t>& value) { value = ++counter; }
    template <typename E>
        requires std::is_enum_v<E>
    void Fill(E& value) { value = static_cast<E>(++counter % 4 + 1); }
    template <typename T>
    void Fill(std::vector<T>& list) {
        list.resize(2);
        for (T& entry : list) Fill(entry);
    }
    template <typename R>
    void Fill(std::optional<R>& record) { Fill(record.emplace()); }
    template <typename R>
        requires std::is_class_v<R>
    void Fill(R& record) { Fields(*this, record); }
};

struct KeyLister {
    std::vector<std::string> keys;
    template <typename M>
    void operator()(std::string_view name, M&) { keys.emplace_back(name); }
};

template <typename T>
class RecordRoundTrip : public testing::Test {};

template <typename L>
struct GTestTypes;
template <typename... T>
struct GTestTypes<RecordList<T...>> {
    using type = testing::Types<T...>;
};

TYPED_TEST_SUITE(RecordRoundTrip, GTestTypes<AllRecords>::type);

TYPED_TEST(RecordRoundTrip, WritesKeysInDeclaredOrderAndReadsBackTheSameRecord) {
    TypeParam record{};
    Filler{}.Fill(record);
    const std::string written = net::WriteRecord(record);

    KeyLister lister;
    Fields(lister, record);
    const ordered_json parsed = ordered_json::parse(written);
    std::vector<std::string> keys;
    for (const auto& item : parsed.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, lister.keys);

    const TypeParam again = ReadOk<TypeParam>(written);
    EXPECT_EQ(net::WriteRecord(again), written);
}

TYPED_TEST(RecordRoundTrip, ReadsAnEmptyObjectAsTheDefaultRecord) {
    EXPECT_EQ(net::WriteRecord(ReadOk<TypeParam>("{}")), net::WriteRecord(TypeParam{}));
}

TEST(WireCodec, EmptyPayloadGivesAnAllEmptyResponseData) {
    const auto data = ReadOk<ResponseData>("{}");
    EXPECT_TRUE(data.RewardList.empty());
    EXPECT_TRUE(data.UserCharacterList.empty());
    EXPECT_TRUE(data.DataLinkStatus.empty());
    EXPECT_TRUE(data.Notify.AdminPresentList.empty());
    EXPECT_TRUE(data.Notify.Badge.NewChallenges.empty());
    EXPECT_FALSE(data.UserMaster.id.has_value());
    EXPECT_FALSE(data.Challenge.id.has_value());
    EXPECT_EQ(data.Extra.PresentBadge.all, 0);
    EXPECT_FALSE(data.AdmissionFlag);
    EXPECT_EQ(net::WriteRecord(data), net::WriteRecord(ResponseData{}));
}

struct LenientCase {
    const char* name;
    const char* json;
    const char* expected;  // the record written back
};

class LenientReading : public testing::TestWithParam<LenientCase> {};

TEST_P(LenientReading, TreatsWrongKindsAndNullsAsMissing) {
    const auto record = ReadOk<UserExtra>(GetParam().json);
    EXPECT_EQ(ordered_json::parse(net::WriteRecord(record)), ordered_json::parse(GetParam().expected));
}

constexpr const char* DefaultExtra =
    R"({"IsLoginBonus":false,"TransferId":null,"IsGreatSuccess":false,"IsSuccess":false,"AuthorizationKey":null,)"
    R"("CanFollow":false,"FollowCount":0,"FriendName":null,"FriendRank":0,"ExtendCharaId":0,"ContinueCnt":0,)"
    R"("IsBeginner":false,"PresentBadge":{"all":0,"limit_less":0,"limited":0}})";

std::string ExtraWith(std::string_view key, std::string_view value) {
    auto json = ordered_json::parse(DefaultExtra);
    json[std::string(key)] = ordered_json::parse(value);
    return json.dump();
}

const std::string Kept[] = {
    ExtraWith("TransferId", R"("abc")"), ExtraWith("FollowCount", "7"), ExtraWith("IsSuccess", "true"),
    ExtraWith("PresentBadge", R"({"all":3,"limit_less":1,"limited":2})"), ExtraWith("TransferId", R"("<null>")"),
};

INSTANTIATE_TEST_SUITE_P(
    Cases, LenientReading,
    testing::Values(
        LenientCase{"UndeclaredKeyIsIgnored", R"({"Unknown":{"x":[1,2]},"Other":5})", DefaultExtra},
        LenientCase{"NumberForTextIsMissing", R"({"TransferId":5})", DefaultExtra},
        LenientCase{"ObjectForTextIsMissing", R"({"TransferId":{"a":"b"}})", DefaultExtra},
        LenientCase{"NullForTextIsNone", R"({"TransferId":null})", DefaultExtra},
        LenientCase{"StringForNumberIsZero", R"({"FollowCount":"7"})", DefaultExtra},
        LenientCase{"FractionForNumberIsZero", R"({"FollowCount":7.5})", DefaultExtra},
        LenientCase{"NumberOutOfRangeIsZero", R"({"FollowCount":4294967296})", DefaultExtra},
        LenientCase{"NumberForFlagIsFalse", R"({"IsSuccess":1})", DefaultExtra},
        LenientCase{"StringForRecordIsDefault", R"({"PresentBadge":"3"})", DefaultExtra},
        LenientCase{"ListForRecordIsDefault", R"({"PresentBadge":[{"all":3}]})", DefaultExtra},
        LenientCase{"NullForRecordIsDefault", R"({"PresentBadge":null})", DefaultExtra},
        LenientCase{"TextIsKept", R"({"TransferId":"abc"})", Kept[0].c_str()},
        LenientCase{"NumberIsKept", R"({"FollowCount":7})", Kept[1].c_str()},
        LenientCase{"FlagIsKept", R"({"IsSuccess":true})", Kept[2].c_str()},
        LenientCase{"PartialRecordKeepsDefaults", R"({"PresentBadge":{"all":3,"limit_less":1,"limited":2,"x":0}})",
                    Kept[3].c_str()},
        LenientCase{"NullPlaceholderTextStaysText", R"({"TransferId":"<null>"})", Kept[4].c_str()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WireCodec, ListsDropEntriesOfTheWrongKindAndReadMissingListsEmpty) {
    const auto data = ReadOk<ResponseData>(
        R"({"ExpiredIdList":[1,"2",null,3.5,4],"QuestRewardIdList":["a",7,"b"],"RewardList":[{"id":"r"},5,"x"],)"
        R"("UserItemList":{"id":"1"}})");
    EXPECT_EQ(data.ExpiredIdList, (std::vector<int32_t>{1, 4}));
    EXPECT_EQ(data.QuestRewardIdList, (std::vector<std::string>{"a", "b"}));
    ASSERT_EQ(data.RewardList.size(), 1u);
    EXPECT_EQ(data.RewardList[0].id, "r");
    EXPECT_TRUE(data.RewardList[0].UserEquipmentList.empty());
    EXPECT_TRUE(data.UserItemList.empty());
    EXPECT_TRUE(data.MasterList.empty());
}

struct NullCase {
    const char* name;
    Text value;
    const char* json;
};

class NullPlaceholder : public testing::TestWithParam<NullCase> {};

TEST_P(NullPlaceholder, SendsOnlyUnsetTextsAsNull) {
    UserSettingRequest request;
    request.DeviceToken = GetParam().value;
    const std::string body = net::WriteRecord(request);
    EXPECT_EQ(ordered_json::parse(body)["DeviceToken"], ordered_json::parse(GetParam().json));
    EXPECT_EQ(net::WriteRecord(request), body);
    EXPECT_EQ(ReadOk<UserSettingRequest>(body).DeviceToken, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Cases, NullPlaceholder,
                         testing::Values(NullCase{"Unset", std::nullopt, "null"}, NullCase{"Empty", "", R"("")"},
                                         NullCase{"PlaceholderText", "<null>", R"("<null>")"},
                                         NullCase{"QuotedPlaceholder", "\"<null>\"", R"("\"<null>\"")"},
                                         NullCase{"Markup", "<b>a</b>", R"("<b>a</b>")"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WireCodec, NestedUnsetTextsAndEmptyListsAreWrittenAsNullAndEmptyArrays) {
    PartySaveRequest request;
    UserParty& slot = request.UserPartyList.emplace_back();
    slot.id = "11";
    slot.party_number = "1";
    const auto body = ordered_json::parse(net::WriteRecord(request));
    EXPECT_EQ(body["UserPartyList"][0]["user_equipment_id_1"], nullptr);
    EXPECT_EQ(body["UserPartyList"][0]["id"], "11");
    EXPECT_EQ(body["UserMaster"]["current_party_number"], nullptr);
    EXPECT_EQ(ordered_json::parse(net::WriteRecord(EquipmentLockRequest{}))["UserEquipmentIds"], ordered_json::array());
}

TEST(WireCodec, WritesTextsOfInvalidUtf8AsValidJson) {
    UserUpdateRequest request;
    request.Name = "a\xff";
    const std::string body = net::WriteRecord(request);
    EXPECT_TRUE(ordered_json::accept(body)) << body;
}

TEST(WireCodec, WritesIndentedJson) {
    EXPECT_EQ(net::WriteRecord(TreasureHuntRequest{}), "{\n  \"treasureID\": 0,\n  \"point\": 0\n}");
}

struct BadInput {
    const char* name;
    const char* text;
};

class MalformedInput : public testing::TestWithParam<BadInput> {};

TEST_P(MalformedInput, FailsWithAMessage) {
    auto read = net::ReadRecord<ResponseData>(GetParam().text);
    ASSERT_FALSE(read.Ok());
    EXPECT_FALSE(read.Error().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, MalformedInput,
                         testing::Values(BadInput{"Empty", ""}, BadInput{"Truncated", R"({"RewardList":[{"id":)"},
                                         BadInput{"Array", "[]"}, BadInput{"Number", "5"}, BadInput{"String", "\"d\""},
                                         BadInput{"TrailingGarbage", "{} x"}, BadInput{"InvalidUtf8", "{\"a\":\"\xff\"}"},
                                         BadInput{"DeepNesting", "{\"a\":[[[[[[[[[[[[[[[[[[[[[[[["}),
                                         [](const auto& info) { return std::string(info.param.name); });

TEST(WireCodec, ReadsBothEnvelopeFormsWhateverThePayloadHolds) {
    const char* failure = R"({"r":700,"d":"期間外です","t":"2026-12-27 10:00:00"})";
    const auto asData = net::ReadResponseObject(failure);
    ASSERT_TRUE(asData.Ok());
    EXPECT_EQ(asData->r, 700);
    EXPECT_TRUE(asData->d.RewardList.empty());
    EXPECT_EQ(asData->t, "2026-12-27 10:00:00");
    const auto asError = net::ReadResponseErrorObject(failure);
    ASSERT_TRUE(asError.Ok());
    EXPECT_EQ(asError->d, "期間外です");

    const char* success = R"({"r":0,"d":{"UserMaster":{"id":"3","name":"A"}},"t":"2026-12-27 10:00:00"})";
    EXPECT_EQ(net::ReadResponseObject(success)->d.UserMaster.name, "A");
    EXPECT_FALSE(net::ReadResponseErrorObject(success)->d.has_value());
    EXPECT_FALSE(net::ReadResponseObject(R"({"r":0,"d":{}})")->t.has_value());
}

}  // namespace
