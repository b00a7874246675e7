// The episode-clear popup on its sample view: which rewards it reveals and how the grid lays them out,
// the character reveal of a new character, and the OK button and long press once all is shown.
#include "quest/routes/EpisodeClear.h"

#include "SamplePopupFixture.h"
#include "content/MasterChara.h"
#include "content/MasterGameConstant.h"
#include "content/MasterItem.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GridLayoutGroup.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "net/RewardRecords.h"
#include "quest/routes/CharacterReveal.h"
#include "script/TvActionScriptResource.h"
#include "shell/NewLabel.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryReward.h"
#include "ui/DetailPopups.h"
#include "ui/Thum205x115.h"
#include "ui/UiViews.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Has to match the one character row written in SetUp.
constexpr int32_t NewCharaId = 10001;

// What a reward row brings with it. Nothing is an item row without the user's item, and
// AwakeningItem is a character row that carries an item in place of the character.
enum class EpisodeClearTaken { Item, Nothing, NewCharacter, OldCharacter, AwakeningItem };

/// A reward row as the server sends it, taken in as asked; id is the reward's master id.
std::shared_ptr<TemporaryReward> EpisodeReward(EpisodeClearTaken taken, int32_t id) {
    // The row's fields are strings, numbers and flags included, so the id is turned into text
    // wherever it is used.
    net::wire::Reward row;
    row.reward_id = std::to_string(id);
    row.reward_num = "1";
    row.is_new = "False";
    const net::wire::UserItem item{std::to_string(id), std::to_string(id), "1"};
    switch (taken) {
        case EpisodeClearTaken::Item:
            row.reward_type = "Item";
            row.UserItem = item;
            break;
        // The type says item but UserItem stays empty. Nothing was taken in, and the popup is
        // expected to pass over this reward.
        case EpisodeClearTaken::Nothing:
            row.reward_type = "Item";
            break;
        case EpisodeClearTaken::NewCharacter:
        case EpisodeClearTaken::OldCharacter:
            row.reward_type = "Character";
            // The two character cases differ only in this mark, so a difference in the reveal can
            // come from nothing else.
            row.is_new = taken == EpisodeClearTaken::NewCharacter ? "True" : "False";
            row.UserCharacter.id = std::to_string(id);
            row.UserCharacter.chara_id = std::to_string(id);
            row.UserCharacter.level = "1";
            row.UserCharacter.experience = "0";
            row.UserCharacter.awakening_cnt = "1";
            row.UserCharacter.extend_active_skill_1_cnt = "0";
            row.UserCharacter.extend_active_skill_2_cnt = "0";
            break;
        case EpisodeClearTaken::AwakeningItem:
            row.reward_type = "Character";
            // Marked new on purpose although no character comes with it, to show that the mark
            // alone does not bring the reveal.
            row.is_new = "True";
            row.UserItem = item;
            break;
    }
    return std::make_shared<TemporaryReward>(row);
}

/// Opens a plain object with a canvas under the popup for each reveal; the test closes it.
struct FakeCharacterReveal final : CharacterReveal {
    // Registered for the lifetime of the object, so declaring one in a test is enough and nothing
    // stays registered after its scope ends.
    FakeCharacterReveal() { SetCharacterReveal(this); }
    ~FakeCharacterReveal() override { SetCharacterReveal(nullptr); }
    engine::Object* Create(const TemporaryReward& reward, engine::Object& parent) override {
        revealed.push_back(reward.RewardId());
        engine::Object& reveal = parent.CreateChild("Reveal");
        // An order other than 0 lets a test see that the popup adds to the reveal's own order and
        // does not overwrite it.
        reveal.AddComponent<engine::Canvas>().SetSortingOrder(3);
        current = &reveal;
        return &reveal;
    }
    std::vector<int32_t> revealed;
    // Turns empty when the reveal is destroyed, so tests can ask whether one is still open.
    engine::Ref<engine::Object> current;
};

// Registers itself for its lifetime as FakeCharacterReveal does, and notes the item ids without
// opening a popup.
struct CountingDetailPopups final : DetailPopups {
    CountingDetailPopups() { SetDetailPopups(this); }
    ~CountingDetailPopups() override { SetDetailPopups(nullptr); }
    void ItemDetail(const std::shared_ptr<const MasterItem>& item) override { opened.push_back(item->item_id()); }
    std::vector<int32_t> opened;
};

struct EpisodeClearTest : quest_testing::SamplePopupFixture {
    void SetUp() override {
        MotionFixture::SetUp();
        // The skip returns from SetUp, so nothing below runs without the sample bundles, and the
        // test body is skipped as well.
        if (!SamplesPacked()) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
        ASSERT_TRUE(LoadPopups({"Download/UiPopup/Pack_EpisodeClear", "Download/UiParts/Pack_Thum205x115",
                                "Download/UiParts/Pack_NewLabel"}));
        CopyBuiltinTemplates();
        RegisterUiViews(test.runtime.Registry());
        test.Create("TvActionScriptResource").AddComponent<TvActionScriptResource>();
        // The rewards live in global data, so they are reset before each test as well as in
        // TearDown; leftovers of another test would show up in the popup.
        TemporaryData::Reset();
        MasterChara::Columns chara;
        chara.id = NewCharaId;
        chara.name = "Chara";
        chara.max_level = 10;
        // A character record reads its awakening rates.
        for (const char* rate : {"AWAKE_CHARA_BASE_RATE_1", "AWAKE_CHARA_BASE_RATE_2", "AWAKE_CHARA_BASE_RATE_3"})
            MasterData::gameConstant().insert_or_assign(rate, std::make_shared<MasterGameConstant>(rate, "10"));
        MasterData::charaList().insert_or_assign(NewCharaId, std::make_shared<MasterChara>(chara));
        // Covers the ids the tests hand out: the layout cases number their rewards from 1 and use
        // 8 at most.
        for (int32_t id = 1; id <= 9; ++id)
            MasterData::itemList().insert_or_assign(id, std::make_shared<MasterItem>(id, "Item", ItemType::Potion, ""));
    }
    void TearDown() override {
        TemporaryData::Reset();
        SamplePopupFixture::TearDown();
    }

    // The popup gets its rewards from this global data and not through an argument, so they have
    // to be in place before it is created, as Appearing does.
    static void Rewards(std::vector<std::shared_ptr<TemporaryReward>> rewards) {
        TemporaryData::BattleData().AfterProcess().m_Params.EpisodeRewards = std::move(rewards);
    }
    static bool OkShown(const EpisodeClear& popup) {
        const engine::Object* ok = popup.NodeGroup().OkButton.Get();
        return ok && ok->ActiveSelf();
    }
    static float Alpha(const Thum205x115& thumbnail) {
        const auto* group = thumbnail.GetObject().GetComponent<engine::CanvasGroup>();
        // A thumbnail without a canvas group gives -1, which can be mistaken neither for hidden
        // (0) nor for shown (1).
        return group ? group->Alpha() : -1;
    }
    /// Steps until the condition holds, at most frames; whether it held.
    bool StepUntil(const std::function<bool()>& condition, int frames = 400) {
        // The condition is asked before each step, so one that already holds costs no frame, and
        // once more after the last step. It runs once a frame, which some tests use to act or
        // check during the wait.
        for (int i = 0; i < frames; ++i) {
            if (condition()) return true;
            test.Step();
        }
        return condition();
    }
    /// The popup over the rewards, appearing.
    EpisodeClear& Appearing(std::vector<std::shared_ptr<TemporaryReward>> rewards) {
        Rewards(std::move(rewards));
        EpisodeClear* popup = EpisodeClear::Create();
        // Thrown because a reference has to be returned; the test framework reports the exception
        // as a failure of the running test.
        if (!popup) throw std::runtime_error("the episode-clear popup was not made");
        popup->Appear();
        return *popup;
    }
};

// The popup is only created here and not made to appear, so the button's state is the one it
// starts with.
TEST_F(EpisodeClearTest, TheTemplateHoldsTheNodesAndTheOkButtonStartsHidden) {
    EpisodeClear* popup = EpisodeClear::Create();
    ASSERT_NE(popup, nullptr);
    const EpisodeClear_NodeGroup& nodes = popup->NodeGroup();
    EXPECT_TRUE(nodes.TreasureBoxAnimationNode);
    ASSERT_TRUE(nodes.ThumGroup);
    EXPECT_NE(nodes.ThumGroup->GetComponent<engine::GridLayoutGroup>(), nullptr);
    EXPECT_FALSE(OkShown(*popup));
    EXPECT_EQ(popup->GetObject().Parent(), PopupBase::ParentNode());
}

TEST_F(EpisodeClearTest, ShowsTheTakenRewardsUpToSixInRowsOfThreeFromThreeOn) {
    struct Case {
        const char* what;
        std::vector<EpisodeClearTaken> rewards;
        std::vector<int32_t> shown;
        engine::GridConstraint constraint;
    };
    // Ids follow the position in the list, so the shown ids tell which rewards were left out. In
    // the second case reward 2 brings nothing, leaving 1 and 3: two thumbnails, hence still no
    // fixed columns. In the last, eight rewards start with one not taken; 2 to 7 fill the six
    // places and 8 is dropped, so the limit counts shown rewards and not positions.
    const std::vector<Case> cases = {
        {"one", {EpisodeClearTaken::Item}, {1}, engine::GridConstraint::Flexible},
        {"two around one not taken", {EpisodeClearTaken::Item, EpisodeClearTaken::Nothing, EpisodeClearTaken::Item}, {1, 3}, engine::GridConstraint::Flexible},
        {"three", {EpisodeClearTaken::Item, EpisodeClearTaken::Item, EpisodeClearTaken::Item}, {1, 2, 3}, engine::GridConstraint::FixedColumnCount},
        {"seven", std::vector<EpisodeClearTaken>(7, EpisodeClearTaken::Item), {1, 2, 3, 4, 5, 6}, engine::GridConstraint::FixedColumnCount},
        {"the sixth taken after one not taken", {EpisodeClearTaken::Nothing, EpisodeClearTaken::Item, EpisodeClearTaken::Item, EpisodeClearTaken::Item, EpisodeClearTaken::Item,
                                                 EpisodeClearTaken::Item, EpisodeClearTaken::Item, EpisodeClearTaken::Item},
         {2, 3, 4, 5, 6, 7}, engine::GridConstraint::FixedColumnCount},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::shared_ptr<TemporaryReward>> rewards;
        for (size_t i = 0; i < c.rewards.size(); ++i) rewards.push_back(EpisodeReward(c.rewards[i], static_cast<int32_t>(i + 1)));
        EpisodeClear& popup = Appearing(rewards);
        // Tells after the close whether the popup was really destroyed, which the plain reference
        // cannot.
        const engine::Ref<EpisodeClear> self = popup;
        // The OK button is the sign that the reveal is over, so layout and alpha are read only
        // after it.
        ASSERT_TRUE(StepUntil([&] { return OkShown(popup); }));

        engine::Object& group = *popup.NodeGroup().ThumGroup;
        const auto& grid = *group.GetComponent<engine::GridLayoutGroup>();
        EXPECT_EQ(grid.Constraint(), c.constraint);
        // The column count has a meaning only with fixed columns, so it is left unchecked for one
        // or two rewards.
        if (c.constraint == engine::GridConstraint::FixedColumnCount) {
            EXPECT_EQ(grid.ConstraintCount(), 3);
        }
        std::vector<int32_t> shown;
        for (const engine::Object* child : group.Children()) {
            const auto* thumbnail = child->GetComponent<Thum205x115>();
            ASSERT_NE(thumbnail, nullptr);
            EXPECT_EQ(Alpha(*thumbnail), 1);
            const auto row = thumbnail->ReferenceMasterItemData();
            // The ids start at 1, so the 0 for a thumbnail without an item always fails the
            // comparison.
            shown.push_back(row ? row->item_id() : 0);
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(popup.Thumbnails().size(), c.shown.size());
        // Each case removes its popup, so the next one starts without it.
        popup.DisappearImmediately();
        test.Step();
        EXPECT_FALSE(self);
    }
}

TEST_F(EpisodeClearTest, ANewCharacterGetsTheRevealAboveThePopupsAndTheNextThumbnailWaitsUntilItIsGone) {
    FakeCharacterReveal reveal;
    EpisodeClear& popup = Appearing({EpisodeReward(EpisodeClearTaken::NewCharacter, NewCharaId), EpisodeReward(EpisodeClearTaken::Item, 5)});
    ASSERT_TRUE(StepUntil([&] { return !reveal.revealed.empty(); }));
    // Both thumbnails exist from the start; waiting means that the second stays transparent, not
    // that it is missing.
    ASSERT_EQ(popup.Thumbnails().size(), 2u);
    EXPECT_EQ(reveal.current->Parent(), &popup.GetObject());
    const int32_t systemOrder = test.runtime.Find("SystemCanvas")->GetComponent<engine::Canvas>()->EffectiveSortingOrder();
    // The fake reveal asks for order 3, and the popup raises it by the system canvas's order so
    // that it is drawn above the popups.
    EXPECT_EQ(reveal.current->GetComponent<engine::Canvas>()->SortingOrder(), 3 + systemOrder);

    // The reveal is left open for 90 frames. Only the first thumbnail may be visible by then, and
    // neither the OK button nor input may be available.
    test.Step(90);
    EXPECT_EQ(Alpha(*popup.Thumbnails()[0]), 1);
    EXPECT_EQ(Alpha(*popup.Thumbnails()[1]), 0) << "the next thumbnail waits";
    EXPECT_FALSE(OkShown(popup));
    EXPECT_EQ(popup.GetInputListener(), nullptr);

    // The popup learns that the reveal is over from its object being gone, so destroying it is
    // what lets the sequence go on.
    test.runtime.Destroy(*reveal.current);
    ASSERT_TRUE(StepUntil([&] { return OkShown(popup); }));
    EXPECT_EQ(Alpha(*popup.Thumbnails()[1]), 1);
    // Exactly one reveal, for the character; the item after it must not ask for one.
    EXPECT_EQ(reveal.revealed, std::vector<int32_t>{NewCharaId});
}

// Each of the two negative cases lacks one of the conditions: the awakening item is marked new but
// brings no character, and the other brings a character without the mark.
TEST_F(EpisodeClearTest, OnlyACharacterTakenInAsNewAndMarkedNewGetsTheReveal) {
    struct Case {
        const char* what;
        EpisodeClearTaken taken;
        bool revealed;
    };
    for (const Case& c : {Case{"new character", EpisodeClearTaken::NewCharacter, true},
                          Case{"awakening item instead of an owned character", EpisodeClearTaken::AwakeningItem, false},
                          Case{"character not marked new", EpisodeClearTaken::OldCharacter, false}}) {
        SCOPED_TRACE(c.what);
        FakeCharacterReveal reveal;
        EpisodeClear& popup = Appearing({EpisodeReward(c.taken, NewCharaId)});
        ASSERT_TRUE(StepUntil([&] {
            // Closes a reveal as soon as it is seen. The popup waits for it to go, so the OK
            // button would otherwise not show in the first case.
            if (reveal.current) test.runtime.Destroy(*reveal.current);
            return OkShown(popup);
        }));
        EXPECT_EQ(!reveal.revealed.empty(), c.revealed);
        if (c.taken == EpisodeClearTaken::AwakeningItem) {
            // The label follows the new mark alone, unlike the reveal, which also needs the
            // character.
            EXPECT_NE(popup.Thumbnails()[0]->GetObject().GetComponentInChildren<NewLabel>(true), nullptr) << "labelled all the same";
        }
        popup.DisappearImmediately();
        test.Step();
    }
}

TEST_F(EpisodeClearTest, OkAndTheLongPressWorkOnlyOnceEveryRewardIsInAndTheBoxIdles) {
    CountingDetailPopups details;
    EpisodeClear& popup = Appearing({EpisodeReward(EpisodeClearTaken::Item, 4), EpisodeReward(EpisodeClearTaken::Item, 5)});
    const engine::Ref<EpisodeClear> self = popup;
    int framesBefore = 0;
    // The condition also acts on each frame before the OK button shows: it presses every thumbnail
    // and checks that no input listener is offered. A long press that worked too early would thus
    // be found in the list of opened details.
    ASSERT_TRUE(StepUntil([&] {
        if (OkShown(popup)) return true;
        ++framesBefore;
        EXPECT_EQ(popup.GetInputListener(), nullptr);
        for (const auto& thumbnail : popup.Thumbnails()) thumbnail->OnLongPress();
        return false;
    }));
    EXPECT_GT(framesBefore, 60) << "the box opens first";
    EXPECT_TRUE(details.opened.empty()) << "no long press during the reveal";
    ASSERT_NE(popup.IdleEffect(), nullptr);
    // The idle effect hangs on the node of the treasure box, so it replaces the opening animation
    // at the same place.
    EXPECT_EQ(popup.IdleEffect()->Parent(), popup.NodeGroup().TreasureBoxAnimationNode.Get());
    for (const auto& thumbnail : popup.Thumbnails()) EXPECT_EQ(Alpha(*thumbnail), 1);

    // One more frame is run before the input listener is expected.
    test.Step();
    ASSERT_NE(popup.GetInputListener(), nullptr);
    // The second thumbnail stands for item 5, so the recorded id also shows that the press reached
    // the right reward.
    popup.Thumbnails()[1]->OnLongPress();
    EXPECT_EQ(details.opened, std::vector<int32_t>{5});

    Click(popup.NodeGroup().OkButton->GetComponent<engine::Button>());
    // The popup starts to leave on the click itself, but is destroyed only after its animation,
    // hence the frames before the next check.
    EXPECT_TRUE(popup.IsRunningDisappearEnumeartor());
    test.Step(30);
    EXPECT_FALSE(self) << "destroyed after its out-animation";
    EXPECT_EQ(Logged("action script"), 0) << logged;
}

TEST_F(EpisodeClearTest, WithoutItsTemplateThereIsNoPopup) {
    // Unloading alone is not enough, since the bundle could be loaded again from its file, so the
    // file is removed as well.
    AssetBundleCache::UnloadAssetBundle(EpisodeClear::BundlePath);
    std::filesystem::remove_all(folder.Path() / "BuildInAndroid/UiPopup/Pack_EpisodeClear.assetbundle");
    EXPECT_EQ(EpisodeClear::Create(), nullptr);
    // A missing template is also reported, and the message has to name the popup.
    EXPECT_NE(logged.find("EpisodeClear"), std::string::npos) << logged;
}

}  // namespace
