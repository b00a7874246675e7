// The enhancement sequence over a scene of views with listeners, frame by frame: the input and the
// cover while the script plays, the skill views of a character's level rise one at a time under the
// popup root, none for a stone or an equipment or without the records, and input back however the
// sequence ends.

#include "roster/growth/EnhancementAnimation.h"

#include "PlayerFixture.h"
#include "content/MasterChara.h"
#include "content/MasterCharaActiveSkillGrowth.h"
#include "content/MasterData.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "quest/results/SkillGrowthView.h"
#include "shell/InputListener.h"
#include "shell/ViewBase.h"
#include "state/SaveData.h"
#include "state/possession/SaveCharacter.h"
#include "state/session/TemporaryEnhancementData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

/// Listens to the view's "Button".
class EnhancementSequenceListener final : public InputListener {
protected:
    // The click handler does nothing. Adding it puts the button under this listener, and the tests
    // read the button's Interactable to learn whether the view takes input. Without a child named
    // "Button" nothing is added.
    void SetUp() override {
        if (engine::Object* node = GetObject().Find("Button"))
            if (auto* button = node->GetComponent<engine::Button>()) AddClickListener(*button, [] {});
    }
};

class EnhancementSequenceView final : public ViewBase {
public:
    // Ties each view of this type to the listener above, so that a view made by MakeView has a
    // button whose state the sequence can switch.
    std::optional<InputListenerClass> InputListenerType() const override {
        return InputListenerClass::Of<EnhancementSequenceListener>();
    }
};

/// Records the views it opens; each stays open until the test presses its OK.
struct EnhancementSequenceSkillViews final : SkillGrowthView {
    // One call of Open. The callback is kept unused, because calling it is how a test presses OK
    // and lets the sequence go on.
    struct Opened {
        engine::Object* parent;
        Request request;
        std::function<void()> onOk;
    };
    std::vector<Opened> opened;
    // Returns without calling onOk, so the sequence stays waiting at this view and the tests can
    // look at the state in between.
    void Open(engine::Object& parent, const Request& request, std::function<void()> onOk) override {
        opened.push_back({&parent, request, std::move(onOk)});
    }
};

// One growth row: the level at which a skill of the given type gains a rank. SetUp adds the group
// and the ids.
struct EnhancementSequenceRow {
    int32_t level;
    ActiveSkillType type;
};

constexpr ActiveSkillType EnhancementSkill1 = ActiveSkillType::ActiveSkill1;
constexpr ActiveSkillType EnhancementSkill2 = ActiveSkillType::ActiveSkill2;
/// Ranks of the first skill at 1, 10, 20 and 30; the second unlocks at 15 and ranks up at 25.
const std::vector<EnhancementSequenceRow> EnhancementSequenceRows = {
    {1, EnhancementSkill1}, {10, EnhancementSkill1}, {15, EnhancementSkill2}, {20, EnhancementSkill1},
    {30, EnhancementSkill1}, {25, EnhancementSkill2}, {22, EnhancementSkill1}};
constexpr int32_t EnhancementCharaId = 10002;
constexpr int32_t EnhancementUserCharaId = 77;
/// Each frame is 1/8 s: the script plays for two seconds.
constexpr const char* EnhancementSequenceScript = "[OK]\n0 self wait time 2\n";
// Two seconds at 1/8 s a frame make 2 / 0.125 = 16 frames. It has to follow the script's wait time
// and the frame length, if either changes.
constexpr int EnhancementScriptFrames = 16;

class EnhancementAnimationTest : public script_test::PlayerFixture {
protected:
    // The base fixture comes first, as the objects and the script below are made through it. The
    // three stores are static and would otherwise carry records over from an earlier test.
    void SetUp() override {
        PlayerFixture::SetUp();
        MasterData::Reset();
        SaveData::Reset();
        TemporaryEnhancementData::Reset();
        // The registered view is a member of this fixture, so TearDown has to take it out again
        // before the fixture goes.
        SetSkillGrowthView(&views);
        Script(EnhancementAnimationScript, EnhancementSequenceScript);
        engine::Object& canvas = test.Create("SystemCanvas");
        // The skill views are expected to open under this object, and the tests compare the
        // recorded parent with it.
        popupRoot = &test.Create("PopupRoot", &canvas);

        MasterChara::Columns columns;
        columns.id = EnhancementCharaId;
        // The character names group 4 and the rows below are created in group 4; if the two
        // differ, no row belongs to the character and no skill view is due.
        columns.chara_active_skill_growth_group_id = 4;
        MasterData::charaList().insert_or_assign(EnhancementCharaId, std::make_shared<MasterChara>(columns));
        // The rows go in as the table has them, with ids 1 to 7 and with 30 ahead of 25 and 22.
        // The expected views thus depend on comparing levels and not on the rows being sorted.
        for (const auto& spec : EnhancementSequenceRows)
            MasterData::charaActiveSkillGrowth().push_back(std::make_shared<MasterCharaActiveSkillGrowth>(
                static_cast<int32_t>(MasterData::charaActiveSkillGrowth().size()) + 1, 4, spec.level, 2000 + spec.level,
                spec.type));

        // The scene, its cover, a page under it and a thumbnail under the page, each with its button.
        scene = &MakeView("EnhancementMaterialSelect", nullptr);
        cover = &test.Create("Ref_BlackBoard", &scene->GetObject());
        // Starts hidden, so a cover seen active later was shown by the sequence.
        cover->SetActive(false);
        page = &MakeView("Page", &scene->GetObject());
        thumbnail = &MakeView("Thum", &page->GetObject());
    }
    // The log sink goes first, since one test installs a sink that writes to its own local vector.
    // The view registration is cleared next, and the base fixture comes down last.
    void TearDown() override {
        engine::SetLogSink({});
        SetSkillGrowthView(nullptr);
        TemporaryEnhancementData::Reset();
        SaveData::Reset();
        MasterData::Reset();
        PlayerFixture::TearDown();
    }

    // The button is made before the view is added and appears, because the listener's SetUp
    // searches for it by name and skips a view that has none.
    EnhancementSequenceView& MakeView(const std::string& name, engine::Object* parent) {
        engine::Object& object = test.Create(name, parent);
        test.Create("Button", &object).AddComponent<engine::Button>();
        auto& view = object.AddComponent<EnhancementSequenceView>();
        view.AppearImmediately();
        return view;
    }
    // Gives a new record on each call, with the same ids and another level. The copy before and
    // the held record are thus two objects that match by id.
    static std::shared_ptr<SaveCharacter> Character(int32_t lv) {
        auto record = std::make_shared<SaveCharacter>();
        record->id = EnhancementUserCharaId;
        record->chara_id = EnhancementCharaId;
        record->lv = lv;
        return record;
    }
    /// The state the confirmation leaves: the copy before and the held record after.
    static void Enhanced(EnhancementTopItem flow, int32_t before, int32_t after) {
        TemporaryEnhancementData::SelectedTopItem() = flow;
        SaveData::BeforeEnhancemntCharacter() = Character(before);
        // Appends without clearing. A test that calls this in a loop empties the list first, or
        // the base would be held twice, which is a case of its own below.
        SaveData::CharacterList().push_back(Character(after));
    }
    // Runs the sequence on the scene itself, so dropping the scene's enumerators also drops the
    // sequence. A second call replaces the stored handle.
    void Start() {
        routine = scene->StartEnumerator(
            EnhancementSequence(engine::Ref<ViewBase>(scene), engine::Ref<engine::Object>(cover)));
    }
    bool Running() const { return scene->IsRunningEnumerator(routine); }
    /// Every button of the scene's tree, as its listener left it.
    std::vector<bool> Interactable() const {
        // The order is scene, page, thumbnail, three levels of nesting, so a change that reached
        // the scene's own button alone would show as a mixed result.
        std::vector<bool> states;
        for (const ViewBase* view : {static_cast<const ViewBase*>(scene), static_cast<const ViewBase*>(page),
                                     static_cast<const ViewBase*>(thumbnail)})
            states.push_back(view->GetObject().Find("Button")->GetComponent<engine::Button>()->Interactable());
        return states;
    }
    // Writes each view as "resource type:before->after:mode", for instance "c10002
    // 1:20->22:rankup". A missing row prints as level 0, so an unlock, which has no row before it,
    // reads "0->15".
    std::vector<std::string> OpenedViews() const {
        std::vector<std::string> texts;
        for (const auto& opened : views.opened) {
            const auto& request = opened.request;
            texts.push_back(request.resourceId + " " + std::to_string(static_cast<int>(request.type)) + ":" +
                            std::to_string(request.before ? request.before->chara_level() : 0) + "->" +
                            std::to_string(request.after ? request.after->chara_level() : 0) + ":" +
                            (request.mode == CHARA_SKILL_EXTEND_MODE::SKILL_GROWTH ? "unlock" : "rankup"));
        }
        return texts;
    }
    /// Steps until the script has ended (the first view open or the sequence over).
    void PlayScript() {
        // Gives up after 16 + 4 = 20 frames without failing, so a sequence that hangs shows in the
        // caller's checks and not as an endless loop.
        for (int frame = 0; frame < EnhancementScriptFrames + 4 && views.opened.empty() && Running(); ++frame)
            test.Step();
    }

    EnhancementSequenceSkillViews views;
    engine::Object* popupRoot = nullptr;
    EnhancementSequenceView* scene = nullptr;
    EnhancementSequenceView* page = nullptr;
    EnhancementSequenceView* thumbnail = nullptr;
    engine::Object* cover = nullptr;
    ViewBase::Enumerator routine;
};

// In the order of Interactable: scene, page, thumbnail.
const std::vector<bool> EnhancementAllOn = {true, true, true};
const std::vector<bool> EnhancementAllOff = {false, false, false};

struct EnhancementFlowCase {
    const char* name;
    EnhancementTopItem flow;
    int32_t before;
    int32_t after;
};

// From 11 to 14 lies between the rows at 10 and 15, so nothing is passed. The other two rise from
// 9 to 31, past six rows, and stay without views because of the flow.
const EnhancementFlowCase EnhancementFlowCases[] = {
    {"a character that passes no row", EnhancementTopItem::EnhancementCharacter, 11, 14},
    {"an element stone", EnhancementTopItem::EnhancementElementStone, 9, 31},
    {"an equipment", EnhancementTopItem::EnhancementEquipment, 9, 31},
};

// The state is checked before each step, so frame 0 already demands that input is gone and the
// cover is up right after Start.
TEST_F(EnhancementAnimationTest, TakesInputAwayBehindTheCoverWhileTheScriptPlaysAndGivesItBackAfter) {
    for (const EnhancementFlowCase& row : EnhancementFlowCases) {
        SCOPED_TRACE(row.name);
        SaveData::CharacterList().clear();
        // Records that would pass rows: only a character base looks at them.
        Enhanced(row.flow, row.before, row.after);
        Start();
        int frames = 0;
        while (Running() && frames < EnhancementScriptFrames + 4) {
            EXPECT_EQ(Interactable(), EnhancementAllOff) << "frame " << frames;
            EXPECT_TRUE(cover->ActiveSelf()) << "frame " << frames;
            // The script's player has to exist for the 16 frames of the script. Later frames may
            // still belong to the sequence, which keeps input off and the cover up until it ends.
            if (frames < EnhancementScriptFrames) {
                EXPECT_NE(test.runtime.Find(std::string(TvActionScript::PlayersRootName) + "/EnhancementMenu_OK"), nullptr)
                    << "frame " << frames;
            }
            test.Step();
            ++frames;
        }
        // Tells a sequence that ended from a loop that ran into its limit of 20 frames.
        EXPECT_FALSE(Running());
        EXPECT_GE(frames, EnhancementScriptFrames) << "the sequence lasts as long as the script";
        EXPECT_TRUE(views.opened.empty()) << "no skill view";
        EXPECT_EQ(Interactable(), EnhancementAllOn);
        EXPECT_FALSE(cover->ActiveSelf());
    }
}

struct EnhancementRiseCase {
    const char* name;
    int32_t before;
    int32_t after;
    // The expected views in the format of OpenedViews and in opening order; empty when the rise
    // passes no row.
    std::vector<std::string> views;
};

// A row is passed when before < level <= after. From 9 to 31 the first skill passes 10, 20, 22 and
// 30 and shows one view, 22->30, from the last row passed and the row below it. The second skill
// passes 15, its first row, which is an unlock, and 25, which is a rank-up. From 11 to 23 the
// first skill passes 20 and 22.
const EnhancementRiseCase EnhancementRiseCases[] = {
    {"the unlock first, then the rank-ups", 9, 31, {"c10002 2:0->15:unlock", "c10002 1:22->30:rankup", "c10002 2:15->25:rankup"}},
    {"two rows of a type give one view with the row below", 11, 23, {"c10002 2:0->15:unlock", "c10002 1:20->22:rankup"}},
    {"a rise to exactly a row passes it", 15, 20, {"c10002 1:10->20:rankup"}},
    {"a start on a row does not", 20, 21, {}},
};

TEST_F(EnhancementAnimationTest, OpensTheSkillViewsOfTheLevelRiseOneAtATimeUnderThePopupRoot) {
    for (const EnhancementRiseCase& row : EnhancementRiseCases) {
        SCOPED_TRACE(row.name);
        // PlayScript stops as soon as a view is recorded, so views left from the case before would
        // end it at once.
        views.opened.clear();
        SaveData::CharacterList().clear();
        Enhanced(EnhancementTopItem::EnhancementCharacter, row.before, row.after);
        Start();
        PlayScript();
        // One round for each expected view: check what is open, wait three frames to see that
        // nothing follows by itself, press OK, then step once to let the next view open or the
        // sequence end. With no expected views the loop is skipped and PlayScript has already run
        // to the end.
        for (std::size_t shown = 1; shown <= row.views.size(); ++shown) {
            ASSERT_EQ(views.opened.size(), shown);
            EXPECT_EQ(views.opened.back().parent, popupRoot);
            EXPECT_FALSE(cover->ActiveSelf()) << "the cover goes once the script has ended";
            EXPECT_EQ(Interactable(), EnhancementAllOff) << "the scene waits for the view";
            test.Step(3);
            EXPECT_EQ(views.opened.size(), shown) << "the next view waits for this one's OK";
            views.opened.back().onOk();
            test.Step();
        }
        EXPECT_EQ(OpenedViews(), row.views);
        EXPECT_FALSE(Running());
        EXPECT_EQ(Interactable(), EnhancementAllOn);
    }
}

// What is there when the sequence looks for its records: whether the copy before was taken, and
// how many held records carry the base's id.
struct EnhancementRecordCase {
    const char* name;
    bool copy;
    int held;
};

const EnhancementRecordCase EnhancementRecordCases[] = {
    {"no copy taken before the request", false, 1},
    {"the base no longer held", true, 0},
    {"the base held twice", true, 2},
};

TEST_F(EnhancementAnimationTest, WithoutTheCopyOrTheBaseHeldOnceOpensNoSkillViewAndGivesInputBack) {
    std::vector<std::string> lines;
    // Keeps the log lines so that the test can demand a message for the skipped views. TearDown
    // removes the sink.
    engine::SetLogSink([&lines](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    for (const EnhancementRecordCase& row : EnhancementRecordCases) {
        SCOPED_TRACE(row.name);
        // Cleared for each case, or the message of an earlier case would satisfy the check of a
        // later one.
        lines.clear();
        SaveData::CharacterList().clear();
        TemporaryEnhancementData::SelectedTopItem() = EnhancementTopItem::EnhancementCharacter;
        // The state is set by hand because Enhanced leaves a copy and adds exactly one record. A
        // rise from 9 to 31 with both records in place would open three views, so their absence
        // here comes from the records.
        SaveData::BeforeEnhancemntCharacter() = row.copy ? Character(9) : nullptr;
        for (int i = 0; i < row.held; ++i) SaveData::CharacterList().push_back(Character(31));
        Start();
        PlayScript();
        EXPECT_TRUE(views.opened.empty());
        EXPECT_FALSE(Running());
        EXPECT_EQ(Interactable(), EnhancementAllOn);
        EXPECT_FALSE(cover->ActiveSelf());
        // Both parts have to stand in the same line; two unrelated messages do not count.
        const bool said = std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("enhancement sequence") != std::string::npos && line.find("no skill view") != std::string::npos;
        });
        EXPECT_TRUE(said);
    }
}

TEST_F(EnhancementAnimationTest, GivesInputBackWhenTheScriptPlayerGoesBeforeItsEndOrTheRoutineIsDropped) {
    Enhanced(EnhancementTopItem::EnhancementCharacter, 9, 31);
    Start();
    // Two of the script's 16 frames, so the player is destroyed well before its own end.
    test.Step(2);
    engine::Object* player = test.runtime.Find(std::string(TvActionScript::PlayersRootName) + "/EnhancementMenu_OK");
    ASSERT_NE(player, nullptr);
    test.runtime.Destroy(*player);
    test.Step(2);
    EXPECT_FALSE(cover->ActiveSelf()) << "a player gone counts as ended";
    ASSERT_EQ(views.opened.size(), 1u) << "and the sequence goes on";

    // Both holds on the routine are let go, the scene's and the test's own handle, before the
    // check that dropping it gives input back.
    scene->ClearAllEnumerators();
    routine.reset();
    EXPECT_EQ(Interactable(), EnhancementAllOn) << "dropped while a view is open";

    // The records laid at the start are still there, so this second run needs no new call of
    // Enhanced. It is dropped while the cover is still up, the other point at which a sequence can
    // be cut off.
    Start();
    test.Step(2);
    EXPECT_TRUE(cover->ActiveSelf());
    scene->ClearAllEnumerators();
    routine.reset();
    EXPECT_EQ(Interactable(), EnhancementAllOn) << "dropped while the script plays";
    EXPECT_FALSE(cover->ActiveSelf());
}

TEST_F(EnhancementAnimationTest, ASceneAlreadyGoneEndsAtOnce) {
    // With no scene to run it, the routine is advanced by hand. The first Advance has to report
    // the end, with the cover untouched and no script player made.
    engine::Routine gone = EnhancementSequence(engine::Ref<ViewBase>(), engine::Ref<engine::Object>(cover));
    EXPECT_FALSE(gone.Advance());
    EXPECT_FALSE(cover->ActiveSelf());
    EXPECT_EQ(test.runtime.Find(std::string(TvActionScript::PlayersRootName) + "/EnhancementMenu_OK"), nullptr);
}

}  // namespace
