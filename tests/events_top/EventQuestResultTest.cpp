// The event quest result popups: the points as "quest/end" answered them, the bonus line only for a
// bonus, one reward banner for any point reward, the event's board, the reward character's join
// presentation behind the OK button, the ended-event notice, and the answer the popups' back cover
// asks through the scene manager.

#include "events/top/EventQuestResult.h"

#include "ViewTestSupport.h"
#include "content/MasterChara.h"
#include "content/MasterData.h"
#include "content/MasterQuest.h"
#include "content/MasterQuestEventEpisode.h"
#include "content/MasterQuestEventPeriod.h"
#include "content/MasterRewardCharacter.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "events/top/EventQuestResultExpire.h"
#include "events/top/EventQuestResultPopups.h"
#include "events/top/PointReward.h"
#include "roster/growth/CharaExtend.h"
#include "shell/EventQuestResultPresence.h"
#include "shell/PopupBase.h"
#include "shell/PopupSurroundings.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/SceneSurroundings.h"
#include "state/SaveData.h"
#include "state/progress/SaveQuest.h"
#include "state/progress/SaveQuestEpisode.h"
#include "state/progress/SaveQuestGroup.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "support/PointerScript.h"
#include "ui/CutinInfoManager.h"
#include "ui/UiViews.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The popup's board pack, "Pack_ev00006", carries this number, so changing it means changing the
// pack that the join test expects.
constexpr int32_t EventResultPeriod = 6;
constexpr int32_t EventResultQuestId = 60101;
constexpr int32_t ResultJoiningChara = 10003;

// Runs the popups on the shared view test scene with empty master, save and temporary data, so a
// test sees just the rows that PlayedEventQuest adds. The banner queue comes from a
// CutinInfoManager created here.
struct EventQuestResultTest : shell_testing::ViewTest {
    void SetUp() override {
        ViewTest::SetUp();
        // A skip in the base set-up only returns from that function, so the rest has to be left
        // out here as well.
        if (IsSkipped()) return;
        MasterData::Reset();
        SaveData::Reset();
        TemporaryData::Reset();
        RegisterUiViews(test.runtime.Registry());
        cutins = &test.Create("CutinInfoManager").AddComponent<CutinInfoManager>();
    }
    void TearDown() override {
        // The views go first, while the master and save data they may read still exist; the static
        // data is cleared afterwards.
        ViewTest::TearDown();
        // Some tests register the event screens' answer in a global, which would otherwise stay
        // set for the next test.
        SetEventQuestResultPresence(nullptr);
        keep = {};
        TemporaryData::Reset();
        SaveData::Reset();
        MasterData::Reset();
    }
    /// The battle's quest in an episode of the period (none: an episode without a period row).
    static void PlayedEventQuest(bool withPeriod = true, bool withRewardCharacter = true) {
        if (withPeriod)
            MasterData::questEventPeriod().insert_or_assign(
                EventResultPeriod, std::make_shared<MasterQuestEventPeriod>(EventResultPeriod, "", QuestEventType::ScenarioEvent, 0,
                                                                       "2030-01-01 00:00:00", "2030-01-01 00:00:00",
                                                                       "2030-02-01 00:00:00", "2030-02-01 00:00:00", 0));
        // The reward row ties the character to the period by id. The character's own master row
        // goes in with it, so the join view has a character to look up.
        if (withRewardCharacter) {
            MasterData::rewardCharacter().push_back(
                std::make_shared<const MasterRewardCharacter>(1, EventResultPeriod, ResultJoiningChara, 1000, 0, "joins"));
            MasterChara::Columns columns;
            columns.id = ResultJoiningChara;
            MasterData::charaList().insert_or_assign(ResultJoiningChara, std::make_shared<const MasterChara>(columns));
        }
        auto episode = std::make_shared<SaveQuestEpisode>();
        episode->master = std::make_shared<MasterQuestEventEpisode>(200061, EventResultPeriod, 1, 1, 0, "", 0, 0, 0, 0, 0);
        auto group = std::make_shared<SaveQuestGroup>();
        group->parent = episode;
        auto quest = std::make_shared<SaveQuest>();
        quest->parent = group;
        SaveData::QuestList()[EventResultQuestId] = quest;
        TemporaryData::BattleData().SetRawQuestId(EventResultQuestId);
        // Holds the group and the episode for the length of the test, so the chain of parents
        // stays whole however the parent links are stored.
        keep = {episode, group};
    }
    // The figures are text, as in the server's answer: 120 for the clear and 35 for the damage
    // make 155, and the total is 1155. They all differ, so a figure shown in the wrong field fails
    // the test. Only the bonus varies.
    static net::wire::EventPoint Points(std::string bonus) {
        net::wire::EventPoint points;
        points.Bonus = std::move(bonus);
        points.QuestClear = "120";
        points.MaxDamage = "35";
        points.Point = "155";
        points.TotalPoint = "1155";
        return points;
    }
    // Steps until the appear animation ends, with an upper bound so that a stuck one can't hang
    // the test. The extra frame lets whatever follows the animation run.
    void StepAppear(const ViewBase& view) {
        for (int i = 0; i < 4 * SectionFrames && view.IsRunningAppearEnumeartor(); ++i) test.Step();
        test.Step();
    }
    /// How many EventRewardGet banners are showing or waiting.
    int RewardBanners() const {
        return (cutins->CurrentCutinInfo() == CutinInfoNode::EventRewardGet ? 1 : 0) +
               static_cast<int>(cutins->QueuedCount());
    }
    static std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->GetText() : "<none>"; }
    static bool Shown(const engine::Ref<engine::Object>& node) { return node && node->ActiveSelf(); }
    static void Tap(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        button->OnClick().Raise();
    }

    // Static because PlayedEventQuest is static. TearDown empties it, or the last test's episode
    // would live on.
    inline static std::pair<std::shared_ptr<SaveQuestEpisode>, std::shared_ptr<SaveQuestGroup>> keep;
    // Not owned: the component belongs to the scene object created in SetUp.
    CutinInfoManager* cutins = nullptr;
    testing_support::PointerScript pointer{test};
};

struct EventResultBonusCase {
    const char* name;
    std::string bonus;
    bool shown;
};

// GoogleTest finds this by the argument's type and prints the case name in place of the raw bytes.
void PrintTo(const EventResultBonusCase& c, std::ostream* out) { *out << c.name; }

struct EventQuestResultBonus : EventQuestResultTest, testing::WithParamInterface<EventResultBonusCase> {};

// The expected texts are the ones Points put in, so the popup must show the server's figures
// without working them out again.
TEST_P(EventQuestResultBonus, TheFiguresReadAsAnsweredAndTheBonusLineOnlyForABonus) {
    const EventResultBonusCase& c = GetParam();
    PlayedEventQuest();
    EventQuestResult* popup = EventQuestResult::Create(Points(c.bonus), false, 0);
    ASSERT_NE(popup, nullptr);
    const EventQuestResult_NodeGroup& nodes = popup->NodeGroup();
    EXPECT_EQ(TextOf(nodes.QuestClearPoint), "120");
    EXPECT_EQ(TextOf(nodes.MaxDamagePoint), "35");
    EXPECT_EQ(TextOf(nodes.GetPoint), "155");
    EXPECT_EQ(TextOf(nodes.TotalPoint), "1155");
    EXPECT_EQ(Shown(nodes.BonusGroup), c.shown);
    // The rate is compared only when its group is shown; a hidden line may hold any text.
    if (c.shown) {
        EXPECT_EQ(TextOf(nodes.BonusRate), c.bonus);
    }
}

// The bonus is judged as text: "1" hides the line, while "1.0" shows it although the number is the
// same, and the rate then reads "1.0".
INSTANTIATE_TEST_SUITE_P(Cases, EventQuestResultBonus,
                         testing::Values(EventResultBonusCase{"NoBonus", "1", false}, EventResultBonusCase{"Double", "2", true},
                                         EventResultBonusCase{"OneAndAHalf", "1.5", true}, EventResultBonusCase{"OneWithZeros", "1.0", true}),
                         [](const testing::TestParamInfo<EventResultBonusCase>& info) { return std::string(info.param.name); });

// The cases have no name here, so GoogleTest numbers them.
struct EventResultBannerCase {
    int32_t rewards;
    int banners;
};

struct EventQuestResultBanner : EventQuestResultTest, testing::WithParamInterface<EventResultBannerCase> {};

TEST_P(EventQuestResultBanner, AnyPointRewardQueuesOneRewardBannerOnceItHasAppeared) {
    const EventResultBannerCase& c = GetParam();
    PlayedEventQuest();
    EventQuestResult* popup = EventQuestResult::Create(Points("1"), false, c.rewards);
    ASSERT_NE(popup, nullptr);
    // The banner is tied to the appear sequence, not to Create, so nothing may be queued yet.
    EXPECT_EQ(RewardBanners(), 0) << "nothing before it shows";
    popup->Appear();
    EXPECT_TRUE(popup->IsRunningAppearEnumeartor()) << "its appear animation plays";
    StepAppear(*popup);
    EXPECT_EQ(RewardBanners(), c.banners);
}

// The number of rewards decides whether there is a banner, not how many: 0 gives none, while 1 and
// 4 both give one.
INSTANTIATE_TEST_SUITE_P(Cases, EventQuestResultBanner,
                         testing::Values(EventResultBannerCase{0, 0}, EventResultBannerCase{1, 1}, EventResultBannerCase{4, 1}));

// The second argument of Create is false here, so OK must lead straight to the disappear sequence
// without making a character view.
TEST_F(EventQuestResultTest, WithoutTheAdmissionOkClosesItWithItsDisappearSequence) {
    PlayedEventQuest();
    EventQuestResult* popup = EventQuestResult::Create(Points("1"), false, 0);
    ASSERT_NE(popup, nullptr);
    popup->Appear();
    StepAppear(*popup);
    // The raw pointer can't tell when the popup is gone. The Ref turns false once the object is
    // destroyed, which ends the loop below and is what the test checks.
    const engine::Ref<EventQuestResult> held = popup;
    Tap(popup->NodeGroup().OkButton.Get());
    EXPECT_TRUE(held->IsRunningDisappearEnumeartor());
    for (int i = 0; i < 4 * SectionFrames && held; ++i) test.Step();
    EXPECT_FALSE(held);
    EXPECT_EQ(test.runtime.FindObjectOfType<CharaExtend>(), nullptr);
}

// Follows the whole join path: OK opens the character view, the popup stays alive but invisible
// behind it, and the end of that view takes the popup with it. Were the popup destroyed at once,
// nothing would be left waiting for the view.
TEST_F(EventQuestResultTest, WithTheAdmissionItTurnsInvisibleWhileTheCharacterPlaysAndGoesTheMomentItHasGone) {
    PlayedEventQuest();
    EventQuestResult* popup = EventQuestResult::Create(Points("1"), true, 0);
    ASSERT_NE(popup, nullptr);
    popup->Appear();
    StepAppear(*popup);
    const engine::Ref<EventQuestResult> held = popup;
    Tap(popup->NodeGroup().OkButton.Get());
    // A second press with no frame in between, as a quick double tap would give. It must not open
    // a second view; the count below proves it.
    Tap(popup->NodeGroup().OkButton.Get());
    ASSERT_EQ(popup->NodeGroup().BoardRoot->ChildCount(), 1u) << "the period's board";
    EXPECT_TRUE(Borrows("Download/Event/Pack_ev00006", *popup));
    const engine::Ref<CharaExtend> view = popup->JoinView();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->charaId, ResultJoiningChara);
    EXPECT_EQ(view->PlayLabel, "CHARA_ADD_OK");
    // The view hangs beside the popup under the popup root, not inside it, so making the popup
    // transparent doesn't hide the character.
    EXPECT_EQ(view->GetObject().Parent(), &PopupRoot());
    test.Step(2);
    // Counts the views among the root's direct children; two would mean that the second press was
    // acted on.
    int views = 0;
    for (const engine::Object* child : PopupRoot().Children()) views += child->GetComponent<CharaExtend>() ? 1 : 0;
    EXPECT_EQ(views, 1) << "the second press ran nothing";
    ASSERT_TRUE(held);
    const auto* group = held->GetObject().GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    // Invisible through its canvas group, not inactive or destroyed: the popup object is still
    // there.
    EXPECT_EQ(group->Alpha(), 0.0f);
    // Ten further frames without touching the view: the popup waits for the view to end, not for a
    // set time.
    test.Step(10);
    EXPECT_TRUE(held) << "it waits for the character view";
    // Ends the view as its own closing would, then steps until it is destroyed. Two more frames
    // give the popup time to notice and go.
    view->Disappear();
    for (int i = 0; i < 4 * SectionFrames && view; ++i) test.Step();
    ASSERT_FALSE(view);
    test.Step(2);
    EXPECT_FALSE(held);
}

// Each flag takes away one of the rows the join needs: the event period, or the reward character
// together with its master row.
struct EventResultAdmissionFaultCase {
    const char* name;
    bool period;
    bool rewardCharacter;
};

void PrintTo(const EventResultAdmissionFaultCase& c, std::ostream* out) { *out << c.name; }

struct EventQuestResultAdmissionFault : EventQuestResultTest, testing::WithParamInterface<EventResultAdmissionFaultCase> {};

// The admission is announced with true, but no character can be found. OK must then close the
// popup as if there were no admission, rather than leave it waiting for a view that never comes.
TEST_P(EventQuestResultAdmissionFault, AnAdmissionWithoutACharacterToShowClosesAsWithout) {
    const EventResultAdmissionFaultCase& c = GetParam();
    PlayedEventQuest(c.period, c.rewardCharacter);
    EventQuestResult* popup = EventQuestResult::Create(Points("1"), true, 0);
    ASSERT_NE(popup, nullptr);
    // The board depends on the period alone. Without a reward row there is still one board;
    // without a period there is none, even though the reward row exists.
    EXPECT_EQ(popup->NodeGroup().BoardRoot->ChildCount(), c.period ? 1u : 0u) << "the board only with a period";
    popup->Appear();
    StepAppear(*popup);
    const engine::Ref<EventQuestResult> held = popup;
    Tap(popup->NodeGroup().OkButton.Get());
    for (int i = 0; i < 4 * SectionFrames && held; ++i) test.Step();
    EXPECT_FALSE(held);
    EXPECT_EQ(test.runtime.FindObjectOfType<CharaExtend>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, EventQuestResultAdmissionFault,
                         testing::Values(EventResultAdmissionFaultCase{"NoRewardRow", true, false},
                                         EventResultAdmissionFaultCase{"NoPeriod", false, true}),
                         [](const testing::TestParamInfo<EventResultAdmissionFaultCase>& info) { return std::string(info.param.name); });

TEST_F(EventQuestResultTest, TheEndedEventNoticeClosesOnOkAndNotOnTheBackKey) {
    EventQuestResultExpire* notice = EventQuestResultExpire::Create();
    ASSERT_NE(notice, nullptr);
    notice->Appear();
    StepAppear(*notice);
    const engine::Ref<EventQuestResultExpire> held = notice;
    // Sends the key through the scripted input source, so it takes the same way as a real back
    // key.
    pointer.Source().KeyPress(engine::KeyCode::Escape);
    // As many frames as a popup is given to close elsewhere in these tests, so a close started by
    // the key would have finished by now.
    test.Step(4 * SectionFrames);
    ASSERT_TRUE(held) << "no back-key action";
    Tap(held->OkButton());
    for (int i = 0; i < 4 * SectionFrames && held; ++i) test.Step();
    EXPECT_FALSE(held);
}

TEST_F(EventQuestResultTest, TheEventPointsPopupHasNoBackKeyAction) {
    PlayedEventQuest();
    EventQuestResult* popup = EventQuestResult::Create(Points("1"), false, 0);
    ASSERT_NE(popup, nullptr);
    popup->Appear();
    StepAppear(*popup);
    const engine::Ref<EventQuestResult> held = popup;
    pointer.Source().KeyPress(engine::KeyCode::Escape);
    test.Step(4 * SectionFrames);
    // Still there after enough frames for a full disappear sequence, so the key started nothing.
    EXPECT_TRUE(held);
}

// Takes the real way from the popups to the asker: Register installs the answer, the scene
// manager's surroundings pass it on, and the question goes through the PopupSurroundings
// interface. Both popup types must count as open results, one after the other.
TEST_F(EventQuestResultTest, TheSceneManagerAnswersThroughTheRegisteredEventScreensWhetherAResultPopupIsOpen) {
    EventQuestResultPopups::Register();
    Talvane::SceneManager manager;
    const SceneSurroundings surroundings(manager);
    const PopupSurroundings& asked = surroundings;
    // Asked before any popup exists, to show that registering alone doesn't make the answer true.
    EXPECT_FALSE(asked.EventQuestResultOpen());
    PlayedEventQuest();
    engine::Ref<EventQuestResult> points = EventQuestResult::Create(Points("1"), false, 0);
    ASSERT_TRUE(points);
    EXPECT_TRUE(asked.EventQuestResultOpen());
    points->DisappearImmediately();
    // The answer is checked a frame after the immediate close, when the popup has gone from the
    // scene.
    test.Step();
    EXPECT_FALSE(asked.EventQuestResultOpen());
    engine::Ref<EventQuestResultExpire> notice = EventQuestResultExpire::Create();
    ASSERT_TRUE(notice);
    EXPECT_TRUE(asked.EventQuestResultOpen());
    notice->DisappearImmediately();
    test.Step();
    EXPECT_FALSE(asked.EventQuestResultOpen());
}

/// The battle scene's answers, with the event screens' answer as the scene manager forwards it.
struct EventResultBattleSurroundings final : PopupSurroundings {
    bool InBattleScene() const override { return true; }
    bool EventQuestResultOpen() const override { return GetEventQuestResultPresence().EventQuestResultPresent(); }
};

struct EventResultCoverCase {
    const char* name;
    int popup;  ///< 0 the event points, 1 the ended-event notice, 2 the point rewards
    bool dark;
};

void PrintTo(const EventResultCoverCase& c, std::ostream* out) { *out << c.name; }

struct EventQuestResultCover : EventQuestResultTest, testing::WithParamInterface<EventResultCoverCase> {};

// The cover's look depends on which popup opens, so the surroundings must be set before Create.
// The event result popups keep it dark on the battle scene, while another popup there leaves it
// clear.
TEST_P(EventQuestResultCover, OnTheBattleSceneTheBackCoverStaysDarkBehindTheEventResultPopupsAlone) {
    const EventResultCoverCase& c = GetParam();
    EventQuestResultPopups::Register();
    EventResultBattleSurroundings battle;
    SetPopupSurroundings(&battle);
    PlayedEventQuest();
    // The three classes differ, so each branch is cast to ViewBase to give the conditional one
    // type.
    ViewBase* popup = c.popup == 0   ? static_cast<ViewBase*>(EventQuestResult::Create(Points("1"), false, 0))
                      : c.popup == 1 ? static_cast<ViewBase*>(EventQuestResultExpire::Create())
                                     : static_cast<ViewBase*>(PointReward::Create(EventResultPeriod));
    ASSERT_NE(popup, nullptr);
    const engine::Object* cover = PopupRoot().Find(PopupBase::BackCoverName);
    ASSERT_NE(cover, nullptr);
    const auto* image = cover->GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    // Dark means any alpha above zero; the exact shade is not tested.
    EXPECT_EQ(image->GetColor().a > 0, c.dark);
    // The surroundings are a local object, so the global pointer to them is cleared before they go
    // out of scope.
    SetPopupSurroundings(nullptr);
}

// The point rewards popup is the counter-example: it belongs to the same event but is not an event
// result popup, so its cover must be fully transparent in battle.
INSTANTIATE_TEST_SUITE_P(Cases, EventQuestResultCover,
                         testing::Values(EventResultCoverCase{"EventPoints", 0, true}, EventResultCoverCase{"EndedEvent", 1, true},
                                         EventResultCoverCase{"PointRewards", 2, false}),
                         [](const testing::TestParamInfo<EventResultCoverCase>& info) { return std::string(info.param.name); });

}  // namespace
