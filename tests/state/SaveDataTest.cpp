#include "state/SaveData.h"

#include "net/ResponseData.h"
#include "state/EquipmentGroupTable.h"
#include "state/GemBalance.h"
#include "state/SaveChallenge.h"
#include "state/SaveEquipment.h"
#include "state/SaveItem.h"
#include "state/SaveLoginBonus.h"
#include "state/SaveLoginTermSendLog.h"
#include "state/SaveMaterial.h"
#include "state/SaveNotify.h"
#include "state/SaveUser.h"
#include "FakeRankTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>

namespace {

using Tessera::Accounts::SessionKey;

struct SaveDataTest : testing::Test {
    void SetUp() override { SaveData::Reset(); }
    void TearDown() override { SaveData::Reset(); }
};

std::shared_ptr<SaveItem> Item(int32_t itemId, int32_t number) {
    auto item = std::make_shared<SaveItem>();
    item->Id = static_cast<int32_t>(SaveData::ItemList().size()) + 1;
    item->ItemId = itemId;
    item->Number = number;
    return item;
}

std::shared_ptr<SaveMaterial> Material(int32_t materialId, int32_t number) {
    auto material = std::make_shared<SaveMaterial>();
    material->MaterialId = materialId;
    material->Number = number;
    return material;
}

std::shared_ptr<SaveEquipment> Equipment(int32_t equipmentId) {
    auto equipment = std::make_shared<SaveEquipment>();
    equipment->id = static_cast<int32_t>(SaveData::EquipmentList().size()) + 1;
    equipment->equipment_id = equipmentId;
    return equipment;
}

TEST_F(SaveDataTest, EveryMemberThatStartsAsNoneIsNoneAndTheProfileIsTheEmptyOne) {
    EXPECT_FALSE(SaveData::SessionKey());
    EXPECT_FALSE(SaveData::LoginBonus());
    EXPECT_FALSE(SaveData::LoginBonusEventList());
    EXPECT_FALSE(SaveData::EquippedChallenge());
    EXPECT_FALSE(SaveData::ServerTime());
    EXPECT_FALSE(SaveData::QuestHistoryList());
    EXPECT_FALSE(SaveData::BeforeEnhancemntCharacter());
    EXPECT_FALSE(SaveData::BeforeQuestEnd::User());
    EXPECT_EQ(SaveData::LastHelperListUpdateTime(), ZeroDateTime());
    ASSERT_TRUE(SaveData::User());
    EXPECT_EQ(SaveData::User()->SearchId, "0");
    EXPECT_EQ(SaveData::PresentBadge().all, 0);
}

TEST_F(SaveDataTest, ClearResetsOnlyTheProfileAndTheLoginBonus) {
    const auto played = std::make_shared<SaveUser>();
    played->Rank = 20;
    SaveData::User() = played;
    SaveData::IsLoginBonus() = true;
    SaveData::LoginBonus() = std::make_shared<SaveLoginBonus>();
    SaveData::LoginBonusEventList().emplace().push_back(std::make_shared<SaveLoginBonusEvent>());
    SaveData::SessionKey() = SessionKey::Of({1, 2, 3});
    SaveData::AgreementFlg() = true;
    SaveData::IsBeginner() = true;
    SaveData::EquippedChallenge() = std::make_shared<SaveChallenge>();
    SaveData::LocalActionPoint() = 33;
    SaveData::LoginTermSendLog().Add(LoginTerm::Between12to14);
    SaveData::Notify().Badge.NewExchangeList.push_back({});
    SaveData::PresentBadge().all = 4;
    SaveData::ItemList().push_back(Item(3, 500));
    SaveData::MaterialList().push_back(Material(8, 2));
    SaveData::EquipmentList().push_back(Equipment(100));
    SaveData::QuestHistoryList().emplace();
    SaveData::SetQuestPoint(5, 120);

    SaveData::Clear();
    EXPECT_NE(SaveData::User(), played);
    EXPECT_EQ(SaveData::User()->SearchId, "0");
    EXPECT_EQ(SaveData::User()->Rank, 0);
    EXPECT_EQ(played->Rank, 20);  // holders of the old record keep seeing it
    EXPECT_FALSE(SaveData::IsLoginBonus());
    EXPECT_FALSE(SaveData::LoginBonus());
    EXPECT_FALSE(SaveData::LoginBonusEventList());

    EXPECT_TRUE(SaveData::SessionKey());
    EXPECT_TRUE(SaveData::AgreementFlg());
    EXPECT_TRUE(SaveData::IsBeginner());
    EXPECT_TRUE(SaveData::EquippedChallenge());
    EXPECT_EQ(SaveData::LocalActionPoint(), 33);
    EXPECT_EQ(SaveData::LoginTermSendLog().Log().size(), 1u);
    EXPECT_EQ(SaveData::Notify().Badge.NewExchangeList.size(), 1u);
    EXPECT_EQ(SaveData::PresentBadge().all, 4);
    EXPECT_EQ(SaveData::GetGlint(), 500);
    EXPECT_EQ(SaveData::GetMaterialCount(8), 2);
    EXPECT_EQ(SaveData::GetEquipmentCount(100), 1);
    EXPECT_TRUE(SaveData::QuestHistoryList());
    EXPECT_EQ(SaveData::GetQuestPoint(5), 120);
}

TEST_F(SaveDataTest, ApplyLoginResponseTakesTheSessionKeyAndANewProfile) {
    const auto before = SaveData::User();
    net::wire::ResponseData response;
    response.UserMaster.rank = "12";
    response.UserMaster.search_id = "987654321";
    response.UserMaster.current_party_number = "0";

    SaveData::ApplyLoginResponse(SessionKey::Of({7, 8, 9}), response);
    ASSERT_TRUE(SaveData::SessionKey());
    EXPECT_EQ(SaveData::SessionKey()->ToBytes(), (std::vector<uint8_t>{7, 8, 9}));
    EXPECT_NE(SaveData::User(), before);
    EXPECT_EQ(SaveData::User()->Rank, 12);
    EXPECT_EQ(SaveData::User()->SearchId, "987654321");
    EXPECT_EQ(SaveData::User()->CurrentPartyNumber, 1);
}

struct WornTitleCase {
    const char* name;
    net::wire::Text challengeId;
    int32_t wornAfter;
};

class SaveDataWornTitle : public SaveDataTest, public testing::WithParamInterface<WornTitleCase> {};

TEST_P(SaveDataWornTitle, ApplyLoginResponseReplacesTheTitleOnlyWhenTheAnswerNamesOne) {
    auto previous = std::make_shared<SaveChallenge>();
    previous->id = 4;
    SaveData::EquippedChallenge() = previous;
    net::wire::ResponseData response;
    response.Challenge.id = GetParam().challengeId;
    response.Challenge.name = "Wanderer";

    SaveData::ApplyLoginResponse(SessionKey::Of({1}), response);
    ASSERT_TRUE(SaveData::EquippedChallenge());
    EXPECT_EQ(SaveData::EquippedChallenge()->id, GetParam().wornAfter);
    EXPECT_EQ(previous->id, 4);
}

INSTANTIATE_TEST_SUITE_P(Challenges, SaveDataWornTitle,
                         testing::Values(WornTitleCase{"NoId", std::nullopt, 4}, WornTitleCase{"Id9", "9", 9},
                                         WornTitleCase{"IdNotANumber", "x", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct HeldCountCase {
    const char* name;
    std::function<int32_t()> query;
    int32_t expected;
};

class SaveDataHeldCount : public SaveDataTest, public testing::WithParamInterface<HeldCountCase> {};

TEST_P(SaveDataHeldCount, ReadsTheHeldStacks) {
    SaveData::ItemList() = {Item(3, 10), Item(5, 0), Item(3, 7), Item(6, 2)};
    SaveData::MaterialList() = {Material(8, 4), Material(8, 9)};
    EXPECT_EQ(GetParam().query(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Stacks, SaveDataHeldCount,
    testing::Values(HeldCountCase{"ItemCountIsTheFirstStack", [] { return SaveData::GetItemCount(3); }, 10},
                    HeldCountCase{"ItemNeverHeldCountsZero", [] { return SaveData::GetItemCount(9); }, 0},
                    HeldCountCase{"EmptyStackCountsZero", [] { return SaveData::GetItemCount(5); }, 0},
                    HeldCountCase{"EmptyStackIsKnown", [] { return int32_t{SaveData::IsKnownItem(5)}; }, 1},
                    HeldCountCase{"ItemNeverHeldIsUnknown", [] { return int32_t{SaveData::IsKnownItem(9)}; }, 0},
                    HeldCountCase{"MaterialCountIsTheFirstStack", [] { return SaveData::GetMaterialCount(8); }, 4},
                    HeldCountCase{"MaterialNeverHeldCountsZero", [] { return SaveData::GetMaterialCount(2); }, 0},
                    HeldCountCase{"GlintIsTheFirstStackOfItem3", [] { return SaveData::GetGlint(); }, 10},
                    HeldCountCase{"GlintValueSumsEveryStackOfItem3", [] { return SaveData::GetGlintValue(); }, 17}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveDataTest, GlintIsZeroWithoutAStackOfItem3) {
    SaveData::ItemList() = {Item(5, 40)};
    EXPECT_EQ(SaveData::GetGlint(), 0);
    EXPECT_EQ(SaveData::GetGlintValue(), 0);
}

TEST_F(SaveDataTest, GlintValueSaturatesInsteadOfOverflowing) {
    SaveData::ItemList() = {Item(3, std::numeric_limits<int32_t>::max()), Item(3, 1)};
    EXPECT_EQ(SaveData::GetGlintValue(), std::numeric_limits<int32_t>::max());
}

class FakeEquipmentGroupTable final : public EquipmentGroupTable {
public:
    explicit FakeEquipmentGroupTable(std::map<int32_t, int32_t> groupOfEquipment)
        : groups_(std::move(groupOfEquipment)) { SetEquipmentGroupTable(this); }
    ~FakeEquipmentGroupTable() override { SetEquipmentGroupTable(nullptr); }

    std::optional<int32_t> GroupIdOf(int32_t equipmentId) const override {
        const auto it = groups_.find(equipmentId);
        return it == groups_.end() ? std::nullopt : std::optional<int32_t>(it->second);
    }

private:
    std::map<int32_t, int32_t> groups_;
};

TEST_F(SaveDataTest, EquipmentIsCountedByMasterIdAndByMasterGroup) {
    SaveData::EquipmentList() = {Equipment(100), Equipment(100), Equipment(200), Equipment(300), Equipment(400)};
    EXPECT_EQ(SaveData::GetEquipmentCount(100), 2);
    EXPECT_EQ(SaveData::GetEquipmentCount(999), 0);
    EXPECT_EQ(SaveData::GetEquipmentGroupCount(1), 0);  // no master table yet

    const FakeEquipmentGroupTable groups({{100, 1}, {200, 1}, {300, 2}});
    EXPECT_EQ(SaveData::GetEquipmentGroupCount(1), 3);
    EXPECT_EQ(SaveData::GetEquipmentGroupCount(2), 1);
    EXPECT_EQ(SaveData::GetEquipmentGroupCount(7), 0);
}

class FakeGemBalance final : public GemBalance {
public:
    FakeGemBalance() { SetGemBalance(this); }
    ~FakeGemBalance() override { SetGemBalance(nullptr); }
    int32_t FreeGems() const override { return 50; }
    int32_t PaidGems() const override { return 120; }
    int32_t TotalGemAmount() const override { return 170; }
};

TEST_F(SaveDataTest, GemsAreTheStoreBalancesAndZeroBeforeTheStoreRegisters) {
    EXPECT_EQ(SaveData::GetAllGemValue(), 0);
    EXPECT_EQ(SaveData::GetFreeGemValue(), 0);
    EXPECT_EQ(SaveData::GetBuyingGemValue(), 0);

    const FakeGemBalance balance;
    EXPECT_EQ(SaveData::GetAllGemValue(), 170);
    EXPECT_EQ(SaveData::GetFreeGemValue(), 50);
    EXPECT_EQ(SaveData::GetBuyingGemValue(), 120);
}

TEST_F(SaveDataTest, QuestPointsTakeOnlyDecimalTexts) {
    EXPECT_EQ(SaveData::GetQuestPoint(3), 0);
    SaveData::SetQuestPoint(3, std::string("12x"));
    EXPECT_TRUE(SaveData::QuestPoints().empty());
    SaveData::SetQuestPoint(3, std::string("12"));
    EXPECT_EQ(SaveData::GetQuestPoint(3), 12);
    SaveData::SetQuestPoint(3, 40);
    EXPECT_EQ(SaveData::GetQuestPoint(3), 40);
    EXPECT_EQ(SaveData::QuestPoints().size(), 1u);
}

TEST_F(SaveDataTest, MaxApIsZeroWithoutRankTableAtRankZeroOrForAnUnknownRank) {
    SaveData::User()->Rank = 2;
    EXPECT_EQ(SaveData::GetMaxAp(), 0);
    const FakeRankTable ranks({20, 25});
    EXPECT_EQ(SaveData::GetMaxAp(), 25);
    SaveData::User()->Rank = 0;
    EXPECT_EQ(SaveData::GetMaxAp(), 0);
    SaveData::User()->Rank = 9;
    EXPECT_EQ(SaveData::GetMaxAp(), 0);
}

}  // namespace
