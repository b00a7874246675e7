// The buy-button group on the sample's gacha groups after a login against the development server: the
// corrected mode, the slots, the switches, the end label, the requirement panel, the limits and the
// press of a free and of a priced draw.
#include "gacha/GachaBuyBottunGroup.h"

#include "GachaSceneFixture.h"
#include "content/AssetBundleCache.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "gacha/GachaBuyBottun.h"
#include "gacha/GachaCenterDetailPagecontrol.h"
#include "gacha/GachaConfirm.h"
#include "gacha/GachaDirector.h"
#include "gacha/GachaRoot.h"
#include "shell/ScrollRectExtra.h"
#include "shell/ViewNodeLookup.h"
#include "state/SaveData.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryGacha.h"
#include "state/session/TemporaryGachaGroup.h"

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Each test brings the scene up itself through one of the Reach helpers, because they differ in
// the groups and answers they need. Buttons are addressed by slot number from 1 to 3.
class GachaBuyBottunGroupTest : public gacha_test::GachaSceneFixture {
protected:
    /// The scene with the tutorial's free group beside the server's groups.
    void ReachWithTutorialGroup() {
        // A fatal failure inside a helper returns only from that helper; the macro passes it on,
        // so the steps below do not run on a scene that was never reached.
        ASSERT_NO_FATAL_FAILURE(ReachHome());
        ASSERT_NO_FATAL_FAILURE(ReachGacha());
        // Works on a copy and sets it back whole, so the server's groups stay in the list in front
        // of the added one.
        std::vector<TemporaryGachaGroup> groups = *TemporaryData::GachaGroupList();
        TemporaryGachaGroup free;
        free.id = 3;
        free.title = "はじめてのガチャ";
        // One draw for the whole group, which the limit cases rely on.
        free.draw_limit = 1;
        groups.push_back(free);
        TemporaryData::SetGachaGroupList(groups);
        // The group was put in by hand, so its bundle is lent to the scene by hand too, before any
        // test turns to that group.
        ASSERT_TRUE(AssetBundleCache::LendAssetBundle(Gacha::GroupBundle(3), *Gacha::Instance()));
    }
    /// The scene on the page of the free gacha 4, whose draw the server answers with one character. The
    /// user is past the tutorial, whose group the server would refuse, so the free gacha draws for another.
    void ReachFreeDraw() {
        // The temporary stream closes at the end of this statement, so the answer is completely
        // written before the draw asks for it.
        std::ofstream(folder / "devserver/api/gacha/start/4.json")
            << R"({"Gacha": {"gacha_group_id": 9, "number": 1, "paid_type": 0, "price": 0},
                  "Rewards": [{"reward_type": 4, "reward_id": 10005, "reward_num": 1}]})";
        ASSERT_NO_FATAL_FAILURE(ReachWithTutorialGroup());
        // The step gives the group change a frame to take effect before slot 3 is read.
        Buttons().ChangeGachaParentNo(3, false);
        runtime.Step();
        ASSERT_NE(Button(3), nullptr);
    }
    // Slots count from 1 and the name table from 0, hence the shift.
    engine::Object* Slot(int n) const { return Buttons().GetObject().Find(GachaBuyBottunGroup::SlotNames[n - 1]); }
    // Null when the slot carries no buy button; the slot itself has to exist.
    GachaBuyBottun* Button(int n) const { return Slot(n)->GetComponent<GachaBuyBottun>(); }
    std::string TextAt(const engine::Object& root, const char* path) const {
        const auto* text = FindNodeComponent<engine::Text>(root, path);
        return text ? text->GetText() : "<none>";
    }
};

// The field askItem is the mode passed in and shownItem the one the group settles on. The three
// vectors run in parallel, one entry for each visible slot.
struct ModeCase {
    const char* what;
    int32_t group;
    bool askItem;
    bool shownItem;
    std::vector<int> slots;
    std::vector<float> xs;
    std::vector<int32_t> gachas;
    bool gemSwitch;
    bool itemSwitch;
};

class GachaBuyBottunGroupModes : public GachaBuyBottunGroupTest, public testing::WithParamInterface<ModeCase> {};

TEST_P(GachaBuyBottunGroupModes, ShowTheGroupsRowsOfTheCorrectedModeInTheirSlots) {
    const ModeCase& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(ReachWithTutorialGroup());
    Buttons().ChangeGachaParentNo(row.group, row.askItem);
    runtime.Step();
    EXPECT_EQ(Buttons().CurrentIsItem(), row.shownItem);
    std::vector<int> slots;
    std::vector<float> xs;
    std::vector<int32_t> gachas;
    for (int n = 1; n <= 3; ++n) {
        // Hidden slots are left out, so the lists hold what a player would see, in slot order.
        if (!Slot(n)->ActiveSelf()) continue;
        slots.push_back(n);
        xs.push_back(Slot(n)->LocalPosition().x);
        // A visible slot without a buy button gives 0, which fails the comparison instead of
        // crashing the test.
        gachas.push_back(Button(n) ? Button(n)->GachaData()->id() : 0);
    }
    EXPECT_EQ(slots, row.slots);
    EXPECT_EQ(xs, row.xs);
    EXPECT_EQ(gachas, row.gachas) << "the first row leftmost";
    EXPECT_EQ(Node("Ref_UseGem_Change_Button")->ActiveSelf(), row.gemSwitch);
    EXPECT_EQ(Node("Ref_UseItem_Change_Button")->ActiveSelf(), row.itemSwitch);
}

// Two gachas take slots 2 and 3 at -135 and 135, while a single one uses slot 3 at 0. Asking group
// 1 for items falls back to gems, and asking group 2 for gems falls back to items. Each group here
// has only one kind, so neither switch is ever offered.
INSTANTIATE_TEST_SUITE_P(
    Table, GachaBuyBottunGroupModes,
    testing::Values(
        ModeCase{"TwoGemGachasStandLeftAndRight", 1, false, false, {2, 3}, {-135, 135}, {1, 2}, false, false},
        ModeCase{"GemGachasOnlyOpenNoItemModeAndNoSwitch", 1, true, false, {2, 3}, {-135, 135}, {1, 2}, false, false},
        ModeCase{"ItemGachasOnlyOpenItemMode", 2, false, true, {3}, {0}, {3}, false, false},
        ModeCase{"OneFreeGachaStandsInTheMiddle", 3, false, false, {3}, {0}, {4}, false, false}),
    [](const testing::TestParamInfo<ModeCase>& info) { return info.param.what; });

// The scene already stands on group 1 in gem mode. References taken before the call show whether
// the objects survive, which comparing names could not, since a rebuilt page has the same name.
TEST_F(GachaBuyBottunGroupTest, TheSameGroupAndModeAgainChangeNothing) {
    ASSERT_NO_FATAL_FAILURE(ReachWithTutorialGroup());
    const engine::Ref<engine::Object> detail(Find(GachaBuyBottunGroup::DetailName));
    const engine::Ref<GachaBuyBottun> button(Button(3));
    ASSERT_TRUE(detail);
    ASSERT_TRUE(button);
    Buttons().ChangeGachaParentNo(1, false);
    runtime.Step();
    EXPECT_TRUE(detail) << "the pages stay";
    EXPECT_TRUE(button) << "the buttons stay";
    // The counter-check: a real change does destroy the old pages, so the references above are
    // able to notice one.
    Buttons().ChangeGachaParentNo(3, false);
    runtime.Step();
    EXPECT_FALSE(detail) << "another group rebuilds the pages";
    EXPECT_NE(Find(GachaBuyBottunGroup::DetailName), nullptr);
}

TEST_F(GachaBuyBottunGroupTest, TheEndLabelNamesTheSundayAndTheButtonsShowTheirRows) {
    ASSERT_NO_FATAL_FAILURE(ReachWithTutorialGroup());
    const engine::Object* label = Find("big_banner(Clone)/Gacha_End_at(Clone)");
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->ActiveSelf());
    // 17 January 2027 is a Sunday, shown by the character in brackets; the closing word means
    // "until".
    EXPECT_EQ(TextAt(*label, "Ref_End_at_Text"), "2027/01/17(日) 14:59 まで");
    // Slot 3 is the right one of the two and holds gacha 2, the ten-draw for 500. Its balloon says
    // ten draws, the last of them SR or better.
    const engine::Object& ten = *Slot(3);
    EXPECT_EQ(TextAt(ten, "price_text"), "500");
    EXPECT_EQ(TextAt(ten, "gacha_text_1"), "ノーマルガチャ");
    EXPECT_TRUE(ten.Find("gacha_pop")->ActiveSelf());
    EXPECT_EQ(TextAt(ten, "gacha_pop/pop_text"), "10回 最後の1回はSR以上");
    // Group 1 has only gem gachas: one line with the total.
    engine::Object* panel = Find("Ref_Requirement/Ref_Content");
    ASSERT_NE(panel, nullptr);
    // The node names are looked up exactly as the template spells them, "Ietm" included. The
    // expected count comes from the save data, so it follows whatever the login delivered.
    EXPECT_EQ(TextAt(*panel, "Ref_Ietm1_Count"), std::to_string(SaveData::GetAllGemValue()));
    EXPECT_TRUE(panel->Find("Ref_Item1_Icon")->ActiveSelf());
    EXPECT_FALSE(panel->Find("Ref_Ietm2_Count")->ActiveSelf());
    // Group 3 ends never: no label.
    Buttons().ChangeGachaParentNo(3, false);
    runtime.Step();
    // The label is looked up anew, because the group change rebuilds the pages and the earlier
    // pointer may no longer be valid.
    EXPECT_FALSE(
        Find("GachaDetail")->Find("Scroll View/Viewport/Content/big_banner(Clone)/Gacha_End_at(Clone)")->ActiveSelf());
}

// Group 1 has three pages, the banner and two rewards. A copy of the last in front and of the
// first behind bring the children to five. Group 2 has the banner alone and gets no copies, so one
// child remains, with no arrows, no scrolling and a single page mark.
TEST_F(GachaBuyBottunGroupTest, AGroupWithoutRecommendedRewardsShowsOneStillBanner) {
    ASSERT_NO_FATAL_FAILURE(ReachWithTutorialGroup());
    engine::Object* content = Node("Ref_GachaCenterDetailItem/GachaDetail/Scroll View/Viewport/Content");
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->ChildCount(), 5u) << "group 1: the last reward, the banner, two rewards, the banner";
    Buttons().ChangeGachaParentNo(2, false);
    runtime.Step();
    engine::Object* detail = Node("Ref_GachaCenterDetailItem/GachaDetail");
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->Find("Scroll View/Viewport/Content")->ChildCount(), 1u);
    EXPECT_FALSE(detail->Find("Ref_L_Arrow")->ActiveSelf());
    EXPECT_FALSE(detail->Find("Ref_R_Arrow")->ActiveSelf());
    EXPECT_FALSE(detail->Find("Scroll View")->GetComponent<ScrollRectExtra>()->Horizontal());
    EXPECT_EQ(GachaCenterDetailPagecontrol::Instance()->GetObject().ChildCount(), 1u);
    EXPECT_FALSE(Node("button_charalist")->ActiveSelf()) << "no character's scenes are offered";
    EXPECT_FALSE(Node("button_gacha_detailinfo")->ActiveSelf()) << "the group has no link";
}

// The draws already made, counted for the gacha by day and for the whole group, with whether the
// button must then be closed.
struct LimitCase {
    const char* what;
    int32_t group;
    int32_t dailyDrawn;
    int32_t groupDrawn;
    bool reached;
};

class GachaBuyBottunGroupLimits : public GachaBuyBottunGroupTest, public testing::WithParamInterface<LimitCase> {};

TEST_P(GachaBuyBottunGroupLimits, DisableTheButtonOnceNoDrawIsLeft) {
    const LimitCase& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(ReachWithTutorialGroup());
    Buttons().ChangeGachaParentNo(row.group, false);
    runtime.Step();
    ASSERT_NE(Button(3), nullptr);
    const int32_t gacha = Button(3)->GachaData()->id();
    // The counts are set after the button has been built, and the group is not changed again, so
    // the button has to notice them by itself within the next step.
    TemporaryData::SetGachaHistoryList({{1, gacha, 0, row.dailyDrawn}});
    TemporaryData::SetGachaGroupHistoryList({{1, row.group, row.groupDrawn}});
    runtime.Step();
    EXPECT_EQ(!Slot(3)->GetComponent<engine::Button>()->Interactable(), row.reached);
    EXPECT_EQ(Slot(3)->Find("Ref_Limit_Reached")->ActiveSelf(), row.reached);
    // The balloon is checked only for a closed button, as not every open one needs to have it.
    if (row.reached) {
        EXPECT_FALSE(Slot(3)->Find("gacha_pop")->ActiveSelf());
    }
}

// The limit is a lower bound, not an exact match: two draws against a limit of one are closed as
// well. A group limit of 0 means no limit, so 40 draws in group 1 leave its button open.
INSTANTIATE_TEST_SUITE_P(Table, GachaBuyBottunGroupLimits,
                         testing::Values(LimitCase{"DailyOneOfOneDrawnIsReached", 2, 1, 0, true},
                                         LimitCase{"DailyPastTheLimitIsReachedToo", 2, 2, 0, true},
                                         LimitCase{"DailyNoneDrawnIsOpen", 2, 0, 0, false},
                                         LimitCase{"AGroupLimitOfZeroIsNeverReached", 1, 0, 40, false},
                                         LimitCase{"TheGroupsOneDrawUsedIsReached", 3, 0, 1, true}),
                         [](const testing::TestParamInfo<LimitCase>& info) { return info.param.what; });

TEST_F(GachaBuyBottunGroupTest, AFreeDrawIsSentOnceAtOnceAndAPricedOneIsNot) {
    ASSERT_NO_FATAL_FAILURE(ReachWithTutorialGroup());
    ClearRequests();
    // Slot 3 of group 1 holds gacha 2 with its price of 500.
    Button(3)->OnPress();
    // Thirty frames leave time for a request that should not come.
    runtime.Step(30);
    EXPECT_EQ(Count("gacha/start"), 0) << "500 gems ask for confirmation first";
    const engine::Ref<GachaConfirm> confirm(engine::Runtime::Current()->FindObjectOfType<GachaConfirm>());
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->GachaData()->id(), 2);
    EXPECT_TRUE(Node(Gacha::RaycastName)->ActiveSelf()) << "the confirmation holds the scene";
    confirm->Close();
    // The reference turns false when the confirmation is gone, and only then is the scene's input
    // expected back.
    ASSERT_TRUE(StepFrames([&] { return !confirm; }));
    EXPECT_FALSE(Node(Gacha::RaycastName)->ActiveSelf());

    Buttons().ChangeGachaParentNo(3, false);
    runtime.Step();
    ASSERT_NE(Button(3), nullptr);
    EXPECT_EQ(Button(3)->GachaData()->price(), 0);
    // Two presses without a frame between them: the first must already block the second, before
    // any request has been counted.
    Button(3)->OnPress();
    Button(3)->OnPress();
    EXPECT_NE(Button(3)->playGacha(), nullptr);
    EXPECT_TRUE(Node(Gacha::RaycastName)->ActiveSelf()) << "the scene's input is blocked";
    ASSERT_TRUE(StepFrames([&] { return Count("gacha/start") >= 1; })) << Describe();
    // The count has just reached one; the extra frames would let a second request show up.
    runtime.Step(30);
    EXPECT_EQ(Count("gacha/start"), 1);
    // The server knows no draw here: its refusal gives the scene its input back behind the error's popup.
    EXPECT_TRUE(StepFrames([&] { return !Node(Gacha::RaycastName)->ActiveSelf(); })) << Describe();
}

TEST_F(GachaBuyBottunGroupTest, AnAnsweredFreeDrawGoesThroughThePresentationWhoseEndGivesTheSceneItsInputBack) {
    ASSERT_NO_FATAL_FAILURE(ReachFreeDraw());
    Button(3)->OnPress();
    EXPECT_TRUE(Node(Gacha::RaycastName)->ActiveSelf());
    engine::Ref<engine::Object> presentation;
    // These values are taken while the presentation exists, because its root is gone by the time
    // they are compared.
    size_t queued = 0;
    int32_t drawn = 0;
    std::string placed;
    ASSERT_TRUE(StepFrames([&] {
        // The check on the reference limits this block to the first frame in which the root is
        // seen, so the queue is read at that point and not after later frames.
        if (GachaRoot* root = GachaRoot::Instance(); root && !presentation) {
            presentation = &root->GetObject();
            queued = root->RewardQueue.size();
            drawn = root->GachaData ? root->GachaData->id() : 0;
            const engine::Object* parent = presentation->Parent();
            placed = (parent ? parent->Name() : "<none>") + "/" + presentation->Name();
            EXPECT_TRUE(Node(Gacha::RaycastName)->ActiveSelf()) << "blocked while the presentation runs";
        }
        // The drawn character's card stays until it is tapped through.
        if (GachaRoot* root = GachaRoot::Instance(); root && root->CurrentAnim())
            if (auto* card = root->CurrentAnim()->GetComponent<GachaDirector>()) card->Tap();
        // The input block was up right after the press, so the wait ends only when the draw has
        // run its full course.
        return !Node(Gacha::RaycastName)->ActiveSelf();
    })) << Describe();
    EXPECT_EQ(queued, 1u);
    EXPECT_EQ(drawn, 4);
    // The presentation hangs below the scene manager, not below the gacha scene.
    EXPECT_EQ(placed, "SceneManager/gacha");
    EXPECT_FALSE(presentation) << "the presentation has ended";
    EXPECT_EQ(GachaRoot::Instance(), nullptr);
    EXPECT_TRUE(Popups().empty()) << "the draw was answered";
    EXPECT_EQ(Count("gacha/start"), 1);
}

TEST_F(GachaBuyBottunGroupTest, ADrawWithoutItsPresentationIsLoggedAndTheSceneTakesInputAndTurnsItsPagesAgain) {
    ASSERT_NO_FATAL_FAILURE(ReachFreeDraw());
    std::string logged;
    // The sink writes into a local string, so it must be taken off again before this test returns.
    engine::SetLogSink([&](engine::LogLevel, std::string_view line) { (logged += line) += '\n'; });
    // Removed only after the scene is up, so the draw itself is answered and just the presentation
    // cannot be found.
    AssetBundleCache::RemoveAssetBunde(GachaRoot::BundlePath);
    // As an opened confirmation leaves it.
    Gacha::Instance()->IsDetailAnim = false;
    Button(3)->OnPress();
    // Both conditions are needed: the request is counted before its answer has been dealt with,
    // and the input comes back only after that. The result is kept and not asserted here, because
    // a failing assertion would return with the sink still set.
    const bool released = StepFrames([&] { return Count("gacha/start") == 1 && !Node(Gacha::RaycastName)->ActiveSelf(); });
    engine::SetLogSink({});
    ASSERT_TRUE(released) << Describe();
    EXPECT_EQ(GachaRoot::Instance(), nullptr);
    EXPECT_NE(logged.find(std::string("no presentation in ") + GachaRoot::TemplatePath), std::string::npos) << logged;
    // The flag was set to false above, so true shows that ending the failed draw switched it on
    // again.
    EXPECT_TRUE(Gacha::Instance()->IsDetailAnim) << "the banner pages turn again";
}

}  // namespace
