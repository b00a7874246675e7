// The action-point shortage popup, the recovery confirmation and the full-points notice, on the
// sample views; the recovery requests themselves are the development server's.
#include "quest/results/ItemUseConfirmation.h"
#include "quest/results/LackOfQuestStartAp.h"

#include "QuestTreeRows.h"
#include "SamplePopupFixture.h"
#include "content/MasterQuest.h"
#include "content/MasterGameConstant.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "net/RewardRecords.h"
#include "net/request/NetworkIndicator.h"
#include "shell/CommonPopup.h"
#include "shell/GemOffer.h"
#include "state/GemBalance.h"
#include "state/RankTable.h"
#include "state/SaveData.h"
#include "state/SaveUser.h"
#include "state/progress/SaveQuest.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryReward.h"
#include "support/PointerScript.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Gives the same maximum of 35 points for whatever rank is asked. The odd number makes the
// rounding of a half potion visible.
struct ApRecoveryRanks final : RankTable {
    int32_t max = 35;
    int32_t Max() const override { return 1; }
    int32_t ActionPointOf(int32_t /*rank*/) const override { return max; }
};

// Overrides the total alone, which a test sets to put the user above or below the gem price.
struct ApRecoveryGems final : GemBalance {
    int32_t gems = 0;
    int32_t TotalGemAmount() const override { return gems; }
};

/// An offer that only counts how often it was asked for.
struct ApRecoveryOffer final : GemOffer {
    PopupBase* CreateContinueGemPurchaseConfirm() override {
        // Returning no popup means that a test can look only at the count and at what the caller
        // does with its own popup.
        ++offers;
        return nullptr;
    }
    int offers = 0;
};

// Builds the reward from a wire row, whose fields are text, so the numbers are written out as
// strings first.
std::shared_ptr<TemporaryReward> ApRecoveryReward(const char* type, int32_t id, int32_t number) {
    net::wire::Reward row;
    row.reward_type = type;
    row.reward_id = std::to_string(id);
    row.reward_num = std::to_string(number);
    return std::make_shared<TemporaryReward>(row);
}

/// Quest 1200 costs 12 points; the user at rank 1 holds what a test gives.
struct ApRecoveryPopupsTest : quest_testing::SamplePopupFixture {
    void SetUp() override {
        MotionFixture::SetUp();
        // A skip here leaves SetUp early and the test body does not run, but TearDown still does.
        // It therefore has to cope with a fixture in which none of the fakes below were registered
        // and pointer is still null.
        if (!SamplesPacked()) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
        ASSERT_TRUE(LoadPopups({"Download/UiPopup/Pack_LackOfQuestStartAp", "Download/UiPopup/Pack_ItemUseConfirmation",
                                "Download/UiPopup/Pack_ItemUseResult"}));
        TemporaryData::Reset();
        NetworkIndicator::Reset();
        // The fakes are members of the fixture and are registered by address, so each of these
        // calls has its counterpart with nullptr in TearDown.
        SetQuestProgressClock(&clock);
        SetQuestProgressPossessions(&possessions);
        SetRankTable(&ranks);
        SetGemBalance(&gems);
        SetGemOffer(&offer);
        pointer = std::make_unique<testing_support::PointerScript>(test);
        auto quest = std::make_shared<SaveQuest>();
        // The fourth argument, 12, is the cost in points. With the 5 points set below, the user is
        // 7 short.
        quest->master = std::make_shared<MasterQuest>(1200, 120, Difficulty::Normal, 12, 0, 0, 0, 0, 0);
        SaveData::QuestList()[1200] = quest;
        // The price of a recovery is 5 gems. The tests rely on it: 12 gems become 7, and 4 gems
        // are too few.
        MasterData::gameConstant()["AP_RECOVERY_GEM"] = std::make_shared<MasterGameConstant>("AP_RECOVERY_GEM", "5");
        SaveData::User()->Rank = 1;
        SetAp(5);
    }
    void TearDown() override {
        // The services are withdrawn before the base fixture ends and before the members they
        // point to are destroyed, so that no later test reaches a dead fake.
        SetGemOffer(nullptr);
        SetGemBalance(nullptr);
        SetRankTable(nullptr);
        SetQuestProgressClock(nullptr);
        SetQuestProgressPossessions(nullptr);
        TemporaryData::Reset();
        SamplePopupFixture::TearDown();
    }

    // Writes the points to the saved user and to the local count alike, since the two are kept
    // separately and would otherwise disagree. The recovery time becomes the server's present
    // time, or the zero date while no server time is known.
    static void SetAp(int32_t points) {
        SaveData::User()->ActionPoint = points;
        SaveData::LocalActionPoint() = points;
        SaveData::User()->ActionPointRecoveryTime = SaveData::ServerTime().value_or(ZeroDateTime());
    }
    // Creates the shortage popup for quest 1200 and gives it eight frames to appear before buttons
    // are pressed. The result can be null, so callers assert on it first.
    LackOfQuestStartAp* Open() {
        LackOfQuestStartAp* popup = LackOfQuestStartAp::Create(1200);
        if (popup) popup->Appear();
        test.Step(8);
        return popup;
    }
    // An empty reference counts as not interactable, so a missing button fails an expectation
    // instead of crashing the test.
    static bool Interactable(const engine::Ref<engine::Button>& button) { return button && button->Interactable(); }
    ItemUseConfirmation* Confirmation() const { return test.runtime.FindObjectOfType<ItemUseConfirmation>(); }
    void PressBack() {
        pointer->Source().KeyPress(engine::KeyCode::Escape);
        test.Step();
    }
    // Counts a popup as going when it is already gone or while its disappearance runs, so a test
    // need not hit the exact frame. A popup that may be destroyed in the meantime should be held
    // in a Ref, whose Get is then null; a raw pointer would dangle.
    static bool Going(const PopupBase* popup) { return !popup || popup->IsRunningDisappearEnumeartor(); }

    quest_rows::FakeClock clock;
    quest_rows::FakePossessions possessions;
    ApRecoveryRanks ranks;
    ApRecoveryGems gems;
    ApRecoveryOffer offer;
    std::unique_ptr<testing_support::PointerScript> pointer;
};

TEST_F(ApRecoveryPopupsTest, TheShortagePopupShowsTheMissingPointsTheHeldWaysAndThePrice) {
    Hold(ApRecoveryWays::PotionItemId, 2);
    gems.gems = 40;
    LackOfQuestStartAp* popup = Open();
    ASSERT_NE(popup, nullptr);
    const auto& nodes = popup->NodeGroup();
    // The quest costs 12 and the user holds 5, so 7 is the number to look for. The next check
    // makes sure that the placeholder itself was replaced.
    EXPECT_NE(TextOf(nodes.BaseText).find("7"), std::string::npos) << TextOf(nodes.BaseText);
    EXPECT_EQ(TextOf(nodes.BaseText).find("<lacking_ap>"), std::string::npos);
    EXPECT_NE(TextOf(nodes.PotionPossessionCountText).find("2"), std::string::npos);
    EXPECT_NE(TextOf(nodes.HalfPotionPossessionCountText).find("0"), std::string::npos);
    EXPECT_NE(TextOf(nodes.GemPossessionCountText).find("40"), std::string::npos);
    EXPECT_NE(TextOf(nodes.GemYesUseCountText).find("5"), std::string::npos);
    EXPECT_TRUE(Interactable(nodes.PotionButton));
    EXPECT_FALSE(Interactable(nodes.HalfPotionButton)) << "no half potion held";
    EXPECT_TRUE(Interactable(nodes.GemButton));
}

TEST_F(ApRecoveryPopupsTest, PotionsTheLastEpisodeClearBroughtAreNotOffered) {
    Hold(ApRecoveryWays::PotionItemId, 2);
    Hold(ApRecoveryWays::HalfPotionItemId, 1);
    // These are the rewards remembered from the last battle. They are put in before the popup
    // opens, because its buttons are expected to reflect them.
    auto& rewards = TemporaryData::BattleData().AfterProcess().m_Params.EpisodeRewards;
    rewards.push_back(ApRecoveryReward("Item", ApRecoveryWays::PotionItemId, 2));
    rewards.push_back(ApRecoveryReward("Material", ApRecoveryWays::HalfPotionItemId, 1));
    // Two potions are held and the same two came as a reward, which leaves 0 to offer. The half
    // potion's reward carries the same id but another type, so its count of 1 stays.
    EXPECT_EQ(LackOfQuestStartAp::GetItemCount(ApRecoveryWays::PotionItemId), 0);
    EXPECT_EQ(LackOfQuestStartAp::GetItemCount(ApRecoveryWays::HalfPotionItemId), 1) << "a material is not the item";
    LackOfQuestStartAp* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(Interactable(popup->NodeGroup().PotionButton));
    EXPECT_TRUE(Interactable(popup->NodeGroup().HalfPotionButton));
}

TEST_F(ApRecoveryPopupsTest, TheConfirmationAnnouncesThePointsAfterEvenAboveTheMaximum) {
    struct Case {
        ApRecoveryWay way;
        int32_t ap;
        std::string itemBefore, itemAfter, apBefore, apAfter;
    };
    Hold(ApRecoveryWays::PotionItemId, 3);
    Hold(ApRecoveryWays::HalfPotionItemId, 1);
    gems.gems = 12;
    // The maximum is 35. A half potion adds half of it rounded up, 18, so 5 becomes 23. A potion
    // adds all 35, so 20 becomes 55 and is not capped at the maximum. Gems also add 35 and cost 5,
    // so 12 become 7.
    const Case cases[] = {
        {ApRecoveryWay::HalfPotion, 5, "1", "0", "5", "23"},
        {ApRecoveryWay::Potion, 20, "3", "2", "20", "55"},
        {ApRecoveryWay::Gem, 0, "12", "7", "0", "35"},
    };
    for (const Case& entry : cases) {
        SetAp(entry.ap);
        ItemUseConfirmation* confirmation = ItemUseConfirmation::Create(entry.way);
        ASSERT_NE(confirmation, nullptr);
        const auto& nodes = confirmation->NodeGroup();
        EXPECT_EQ(confirmation->Way(), entry.way);
        EXPECT_EQ(TextOf(nodes.BeforeUseItemCountText), entry.itemBefore);
        // The texts for the state afterwards may hold more than the number, so they are searched,
        // while the texts for the state before must match exactly. The search for {num} proves
        // that the template was filled in.
        EXPECT_NE(TextOf(nodes.AfterUseItemCountText).find(entry.itemAfter), std::string::npos);
        EXPECT_EQ(TextOf(nodes.AfterUseItemCountText).find("{num}"), std::string::npos);
        EXPECT_EQ(TextOf(nodes.BeforeUseApText), entry.apBefore);
        EXPECT_NE(TextOf(nodes.AfterUseApText).find(entry.apAfter), std::string::npos) << TextOf(nodes.AfterUseApText);
        // The ways are numbered from 1 and the node arrays from 0, so the index is one lower than
        // the way. Exactly one of the three texts and one of the three pictures may be active.
        const int shown = static_cast<int>(entry.way) - 1;
        for (int index = 0; index < 3; ++index) {
            ASSERT_TRUE(nodes.ConfirmTexts[index]);
            EXPECT_EQ(nodes.ConfirmTexts[index]->ActiveSelf(), index == shown);
            EXPECT_EQ(nodes.ThumAndDescriptions[index]->ActiveSelf(), index == shown);
        }
        // Removes this confirmation and lets a frame pass, so that the next way starts without it.
        test.runtime.Destroy(confirmation->GetObject());
        test.Step();
    }
}

TEST_F(ApRecoveryPopupsTest, AtFullPointsTheNoticeComesNothingIsSentAndItsOkClosesBoth) {
    Hold(ApRecoveryWays::PotionItemId, 1);
    // 35 is the maximum of the rank table above, so the points are exactly full.
    SetAp(35);
    LackOfQuestStartAp* popup = Open();
    ASSERT_NE(popup, nullptr);
    Click(popup->NodeGroup().PotionButton);
    test.Step(8);
    ItemUseConfirmation* confirmation = Confirmation();
    ASSERT_NE(confirmation, nullptr);
    // The confirmation starts to disappear during the coming frames and may be destroyed in them,
    // so it is watched through a Ref and not through the raw pointer.
    const engine::Ref<ItemUseConfirmation> confirmationRef = confirmation;
    Click(confirmation->NodeGroup().YesButton);
    test.Step(8);
    EXPECT_FALSE(NetworkIndicator::AnyShown()) << "nothing is sent";
    CommonPopup* notice = test.runtime.FindObjectOfType<CommonPopup>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->SmallNode(), CommonPopupSmallNode::ItemUseResult_ApMax);
    EXPECT_TRUE(Going(confirmationRef.Get()));
    // Taken before the OK click for the same reason: twenty frames later the shortage popup may no
    // longer exist.
    const engine::Ref<LackOfQuestStartAp> shortage = popup;
    notice->InvokeClickOkEvent();
    test.Step(20);
    EXPECT_TRUE(Going(shortage.Get()));
}

TEST_F(ApRecoveryPopupsTest, TooFewGemsShowTheOfferAndTheShortagePopupGoes) {
    // One gem below the price of 5. The offer is asked for once, no confirmation opens, and the
    // shortage popup leaves although the offer returned no popup.
    gems.gems = 4;
    LackOfQuestStartAp* popup = Open();
    ASSERT_NE(popup, nullptr);
    Click(popup->NodeGroup().GemButton);
    test.Step();
    EXPECT_EQ(offer.offers, 1);
    EXPECT_EQ(Confirmation(), nullptr);
    EXPECT_TRUE(Going(popup));

    // Exactly the price is enough. The count of offers stays at the 1 from before, and this time
    // the shortage popup remains under the confirmation.
    gems.gems = 5;
    popup = Open();
    ASSERT_NE(popup, nullptr);
    Click(popup->NodeGroup().GemButton);
    test.Step(8);
    EXPECT_EQ(offer.offers, 1);
    ASSERT_NE(Confirmation(), nullptr);
    EXPECT_EQ(Confirmation()->Way(), ApRecoveryWay::Gem);
    EXPECT_FALSE(Going(popup));
}

TEST_F(ApRecoveryPopupsTest, TheBackKeyClosesTheConfirmationAlwaysAndTheShortagePopupOnlyWhenTopmost) {
    Hold(ApRecoveryWays::PotionItemId, 1);
    LackOfQuestStartAp* popup = Open();
    ASSERT_NE(popup, nullptr);
    Click(popup->NodeGroup().PotionButton);
    test.Step(8);
    const engine::Ref<ItemUseConfirmation> confirmation = Confirmation();
    ASSERT_TRUE(confirmation);
    // Both popups are open, and one key press may close only the upper one.
    PressBack();
    EXPECT_TRUE(Going(confirmation.Get())) << "the confirmation asks for no topmost place";
    EXPECT_FALSE(Going(popup)) << "the shortage popup lay under the confirmation";
    // The confirmation needs these frames to vanish. Until then the shortage popup is not topmost
    // and would ignore the second press.
    test.Step(20);
    PressBack();
    EXPECT_TRUE(Going(popup));
}

}  // namespace
