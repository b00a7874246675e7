// The effect viewer on a hand-built popup tree with effect rows in the download bookkeeping: the
// defaults and names Init writes, the list Edit appends again, Back and Next wrapping, the warning
// for names not listed, repeat, Reset and Close outside a battle, and names that read no id.
#include "debug/EffectViewer.h"

#include "BookkeepingFixture.h"

#include "content/ResourceEnums.h"
#include "engine/Button.h"
#include "engine/InputField.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Works without bundles: the popup is a tree of bare nodes and the effect list comes from rows in
// the bookkeeping. A test calls AddRows before Open, because the viewer reads the rows as it
// wakes, and calls Node, Field, Type and Warning only after Open has set "root".
class EffectViewerTest : public BookkeepingFixture {
protected:
    void SetUp() override {
        BookkeepingFixture::SetUp();
        // The label is static and so outlives each test. Starting from another value makes a later
        // "effect_1" proof that this viewer wrote it.
        EffectViewer::label = "changed";
    }
    // Gives each file its own id and hash digit: three files become 100 with 'a', 101 with 'b' and
    // 102 with 'c'. The order of the files is the order of the rows, which the tests on the list
    // rely on.
    void AddRows(const std::vector<std::string>& files) {
        int32_t id = 100;
        char digit = 'a';
        for (const std::string& file : files)
            ASSERT_TRUE(SaveResourceMetadata::WriteMetadata(MasterResource(id++, SaveResourceMetadata::OsType, ResourceEnums::Effect,
                                                                           file, HashOf(digit++), 4, 1, "cdn.example/android")));
    }
    // Walks the path below the popup and creates each part that is missing, so it both builds the
    // tree and reads it. A misspelt path therefore gives a new, empty node and no failure.
    engine::Object& Node(const std::string& path) {
        engine::Object* parent = root;
        std::size_t start = 0;
        while (true) {
            const std::size_t slash = path.find('/', start);
            // For "Ref_Panel/Ref_Text" the first slash is at 9, giving "Ref_Panel". The second
            // pass starts at 10 and finds none; the count npos - 10 is then far too long, and
            // substr cuts it at the end of the string.
            const std::string name = path.substr(start, slash - start);
            engine::Object* child = parent->Find(name);
            parent = child ? child : &test.Create(name, parent);
            if (slash == std::string::npos) return *parent;
            start = slash + 1;
        }
    }
    /// The popup's nodes, then the viewer, which wakes on them.
    EffectViewer& Open() {
        root = &test.Create("EffectViewerPopUp(Clone)");
        for (const char* path : {"Ref_Panel/Ref_Button_Back", "Ref_Panel/Ref_Button_Play", "Ref_Panel/Ref_Button_Next",
                                 "Ref_Panel/Ref_Button_Reset", "Ref_Panel/Ref_Button_Close", "Ref_Panel/Ref_Button_Edit",
                                 "Ref_Edit/Ref_Button_Return", "Ref_Panel/Ref_Motion_Repeat"})
            Node(path).AddComponent<engine::Button>();
        Node("Ref_Panel/Ref_Motion_Repeat/Ref_Check");
        // The warning and the edit panel start hidden, so a test that finds one shown knows that a
        // call of the viewer did it.
        Node("Ref_Panel/Ref_Text").SetActive(false);
        Node("Ref_Edit").SetActive(false);
        Node("Ref_Panel/Ref_View");
        for (const char* path : {"Ref_Edit/Ref_Material_Select/Label", "Ref_Edit/Ref_Position_Select/Label",
                                 "Ref_Edit/Ref_Scale_EaseType/Label"})
            Node(path).AddComponent<engine::Text>();
        for (const char* path : InputPaths) Node(path).AddComponent<engine::InputField>();
        // Must come last: the viewer looks up its nodes as it wakes, within this call, and the
        // tests read its lists and fields without running a frame first.
        return root->AddComponent<EffectViewer>();
    }
    // The path has to be one of InputPaths. Any other node has no input field, and the lookup
    // would return null.
    std::string Field(const std::string& path) { return Node(path).GetComponent<engine::InputField>()->GetText(); }
    void Type(const std::string& name) { Node("Ref_Panel/Ref_EffectName").GetComponent<engine::InputField>()->SetText(name); }
    bool Warning() { return Node("Ref_Panel/Ref_Text").ActiveSelf(); }

    static constexpr const char* InputPaths[] = {
        "Ref_Edit/Ref_Time",         "Ref_Panel/Ref_EffectName", "Ref_Edit/Ref_Label",      "Ref_Edit/Ref_Motion_Span",
        "Ref_Edit/Ref_Color_R",      "Ref_Edit/Ref_Color_G",     "Ref_Edit/Ref_Color_B",    "Ref_Edit/Ref_Color_Time",
        "Ref_Edit/Ref_Add_R",        "Ref_Edit/Ref_Add_G",       "Ref_Edit/Ref_Add_B",      "Ref_Edit/Ref_Add_Time",
        "Ref_Edit/Ref_Position_X",   "Ref_Edit/Ref_Position_Y",  "Ref_Edit/Ref_Scale_X",    "Ref_Edit/Ref_Scale_Y",
        "Ref_Edit/Ref_Rotation",     "Ref_Edit/Ref_Scale_To_X",  "Ref_Edit/Ref_Scale_To_Y", "Ref_Edit/Ref_Scale_To_Time"};

    testing_support::TestRuntime test;
    engine::Object* root = nullptr;
};

TEST_F(EffectViewerTest, WakingFindsEveryNodeListsTheCachedEffectsAndWritesTheDefaults) {
    // The higher number comes first on purpose: the list must keep the order of the rows and not
    // sort the names. It also has to cut "Pack_" and the endings off.
    AddRows({"Pack_e10001.assetbundle.bytes", "Pack_e00012.assetbundle.bytes"});
    // A row of another type, which must not appear among the effects.
    ASSERT_TRUE(SaveResourceMetadata::WriteMetadata(MasterResource(7, SaveResourceMetadata::OsType, ResourceEnums::Bgm,
                                                                   "bgm001.acb.bytes", HashOf('9'), 4, 1, "u")));
    EffectViewer& viewer = Open();
    const EffectViewer_NodeGroup& nodes = viewer.NodeGroup();
    for (const bool found : {bool(nodes.PlayBack), bool(nodes.PlayEffect), bool(nodes.PlayNext), bool(nodes.Reset),
                             bool(nodes.Close), bool(nodes.Edit), bool(nodes.Return), bool(nodes.Motion_Repeat),
                             bool(nodes.LoopCheck), bool(nodes.WarningText), bool(nodes.EditPanel), bool(nodes.MaterialSelect),
                             bool(nodes.PositionSelect), bool(nodes.ScaleToEaseType), bool(nodes.Scale_To_Time_Text),
                             bool(nodes.Motison_Span_Text), bool(nodes.Effect_Name_Text)})
        EXPECT_TRUE(found);
    EXPECT_EQ(viewer.Dirs(), (std::vector<std::string>{"e10001", "e00012"}));
    EXPECT_EQ(viewer.Id(), 0);
    // Read straight after Open, so the defaults are there without a frame having run.
    EXPECT_TRUE(viewer.Repeat());
    EXPECT_EQ(viewer.EffectName(), "e10001");
    EXPECT_EQ(EffectViewer::label, "effect_1");
    const std::vector<std::pair<const char*, const char*>> written = {
        {"Ref_Panel/Ref_EffectName", "e10001"}, {"Ref_Edit/Ref_Time", "0"},       {"Ref_Edit/Ref_Label", "effect_1"},
        {"Ref_Edit/Ref_Motion_Span", "1"},      {"Ref_Edit/Ref_Position_X", "0"}, {"Ref_Edit/Ref_Scale_X", "1"},
        {"Ref_Edit/Ref_Scale_Y", "1"},          {"Ref_Edit/Ref_Rotation", "0"},   {"Ref_Edit/Ref_Color_R", "1"},
        {"Ref_Edit/Ref_Color_B", "1"},          {"Ref_Edit/Ref_Add_G", "0"},      {"Ref_Edit/Ref_Add_Time", "0"},
        {"Ref_Edit/Ref_Color_Time", "0"},       {"Ref_Edit/Ref_Scale_To_X", "1"}, {"Ref_Edit/Ref_Scale_To_Time", "0"}};
    for (const auto& [path, text] : written) EXPECT_EQ(Field(path), text) << path;
}

TEST_F(EffectViewerTest, WithoutCachedEffectsTheNameFieldStaysEmptyAndEveryStepWarns) {
    EffectViewer& viewer = Open();
    EXPECT_TRUE(viewer.Dirs().empty());
    EXPECT_EQ(Field("Ref_Panel/Ref_EffectName"), "");
    viewer.OnPlayEffect();
    EXPECT_TRUE(Warning());
    viewer.OnPlayBack();
    viewer.OnPlayNext();
    // With nothing listed, the empty name matches no entry, and the id ends at -1, the same value
    // as for an unknown name.
    EXPECT_EQ(viewer.Id(), -1);
}

// One press of Back or Next: "typed" goes into the name field over a list made from "files",
// "next" picks the direction, and the last three members are the state expected afterwards.
struct StepCase {
    const char* name;
    std::vector<std::string> files;
    std::string typed;
    bool next;
    std::string shown;  ///< the name field afterwards
    int32_t id;
    bool warning;
};

class EffectViewerSteps : public EffectViewerTest, public testing::WithParamInterface<StepCase> {};

TEST_P(EffectViewerSteps, BackAndNextWrapAroundTheListAndWarnForNamesNotInIt) {
    const StepCase& c = GetParam();
    AddRows(c.files);
    EffectViewer& viewer = Open();
    // Starts the warning in the opposite state of the one expected. The check at the end then
    // passes only if the step itself shows or hides it.
    Node("Ref_Panel/Ref_Text").SetActive(!c.warning);
    Type(c.typed);
    if (c.next) viewer.OnPlayNext();
    else viewer.OnPlayBack();
    EXPECT_EQ(Field("Ref_Panel/Ref_EffectName"), c.shown);
    EXPECT_EQ(viewer.Id(), c.id);
    EXPECT_EQ(Warning(), c.warning);
}

// Positions 0, 1 and 2 in the list, so Back from e00001 has to wrap to id 2 and Next from e00003
// to id 0.
const std::vector<std::string> ThreeEffects = {"Pack_e00001.assetbundle.bytes", "Pack_e00002.assetbundle.bytes",
                                               "Pack_e00003.assetbundle.bytes"};

// With a single entry both directions wrap from 0 to 0 and the name stays. An unlisted name leaves
// the field as typed, sets the id to -1 and shows the warning. The case names become parts of test
// names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, EffectViewerSteps,
    testing::Values(StepCase{"BackOnTheFirstShowsTheLast", ThreeEffects, "e00001", false, "e00003", 2, false},
                    StepCase{"BackInTheMiddle", ThreeEffects, "e00002", false, "e00001", 0, false},
                    StepCase{"NextOnTheLastShowsTheFirst", ThreeEffects, "e00003", true, "e00001", 0, false},
                    StepCase{"NextInTheMiddle", ThreeEffects, "e00002", true, "e00003", 2, false},
                    StepCase{"BackWithOneEntry", {"Pack_e00007.assetbundle.bytes"}, "e00007", false, "e00007", 0, false},
                    StepCase{"NextWithOneEntry", {"Pack_e00007.assetbundle.bytes"}, "e00007", true, "e00007", 0, false},
                    StepCase{"BackOnANameNotListed", ThreeEffects, "e00009", false, "e00009", -1, true},
                    StepCase{"NextOnANameNotListed", ThreeEffects, "e00009", true, "e00009", -1, true}),
    [](const testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

TEST_F(EffectViewerTest, EditRestoresTheDefaultsAndAppendsTheNamesAgainSoNextWalksBothCopies) {
    AddRows({"Pack_e00001.assetbundle.bytes", "Pack_e00002.assetbundle.bytes"});
    EffectViewer& viewer = Open();
    // Outside the list of two, so the 0 expected after Edit can only come from Edit itself.
    viewer.SetId(5);
    EffectViewer::label = "changed";
    viewer.OnEdit();
    EXPECT_TRUE(Node("Ref_Edit").ActiveSelf());
    // Edit appends to the list without emptying it first, so the size doubles from two to four.
    EXPECT_EQ(viewer.Dirs(), (std::vector<std::string>{"e00001", "e00002", "e00001", "e00002"}));
    EXPECT_EQ(viewer.Id(), 0);
    EXPECT_EQ(EffectViewer::label, "effect_1");
    std::vector<int32_t> walked;
    // Each step searches the name on show and moves one on: e00001 at 0 goes to 1, e00002 at 1
    // goes to 2, which is e00001 again. That name is found at 0, so the walk returns to 1, and id
    // 3 is never reached.
    for (int step = 0; step < 4; ++step) {
        viewer.OnPlayNext();
        walked.push_back(viewer.Id());
    }
    // The name typed is found at its first position, so the second copies are passed through once.
    EXPECT_EQ(walked, (std::vector<int32_t>{1, 2, 1, 2}));
    viewer.OnReturn();
    EXPECT_FALSE(Node("Ref_Edit").ActiveSelf());
}

TEST_F(EffectViewerTest, PlayOfANameNotListedWarnsAndBuildsNothingLeavingTheId) {
    AddRows(ThreeEffects);
    EffectViewer& viewer = Open();
    // Neither the starting id 0 nor the -1 of a failed step, so either of them being written would
    // be noticed.
    viewer.SetId(2);
    Node("Ref_Panel/Ref_View/Old");
    Type("e00042");
    viewer.OnPlayEffect();
    EXPECT_TRUE(Warning());
    EXPECT_EQ(viewer.Id(), 2);
    // Asks the view itself, because Node would create a missing "Old" and the check could not
    // fail.
    EXPECT_NE(Node("Ref_Panel/Ref_View").Find("Old"), nullptr) << "nothing was cleared";
}

TEST_F(EffectViewerTest, ANameThatReadsNoIdIsLoggedAfterTheViewWasClearedAndBuildsNothing) {
    EffectViewer& viewer = Open();
    // In turn: no digits at all, a number above the 32-bit limit of 2147483647, an empty name, and
    // digits followed by more letters. The last shows that a leading "12" is not enough.
    for (const char* name : {"exyz", "e99999999999", "", "e12e3x"}) {
        // Made anew in each pass, since the pass before cleared it; it shows that the view is
        // emptied even though the name is refused.
        Node("Ref_Panel/Ref_View/Old");
        // Emptied so that the message has to come from this pass and not from an earlier name.
        logged.clear();
        viewer.Load(name);
        test.Step();
        EXPECT_TRUE(Node("Ref_Panel/Ref_View").Children().empty()) << name;
        EXPECT_NE(logged.find("names no 32-bit effect id"), std::string::npos) << name;
        EXPECT_EQ(viewer.Target(), nullptr);
    }
}

TEST_F(EffectViewerTest, RepeatTogglesWithItsCheckMarkAndResetClearsTheViewAndTheWarning) {
    EffectViewer& viewer = Open();
    // Repeat is on after waking, so the first press turns it off and the second brings it back.
    // The check mark has to follow each time.
    viewer.OnMotionRepeat();
    EXPECT_FALSE(viewer.Repeat());
    EXPECT_FALSE(Node("Ref_Panel/Ref_Motion_Repeat/Ref_Check").ActiveSelf());
    viewer.OnMotionRepeat();
    EXPECT_TRUE(viewer.Repeat());
    EXPECT_TRUE(Node("Ref_Panel/Ref_Motion_Repeat/Ref_Check").ActiveSelf());
    Node("Ref_Panel/Ref_View/A");
    Node("Ref_Panel/Ref_View/B");
    Node("Ref_Panel/Ref_Text").SetActive(true);
    viewer.OnReset();
    // The children are counted after a frame, which gives their removal time to complete.
    test.Step();
    EXPECT_TRUE(Node("Ref_Panel/Ref_View").Children().empty());
    EXPECT_FALSE(Warning());
}

TEST_F(EffectViewerTest, TheListenersButtonsReachTheViewer) {
    AddRows(ThreeEffects);
    EffectViewer& viewer = Open();
    // Added after the viewer it serves, followed by a frame before any button is pressed. The
    // presses below go through the buttons, not the viewer's methods, so they fail if the listener
    // is not connected.
    root->AddComponent<EffectViewerInputListener>();
    test.Step();
    Type("e00001");
    Node("Ref_Panel/Ref_Button_Next").GetComponent<engine::Button>()->OnClick().Raise();
    // e00001 is at position 0, so one press of Next gives 1; a button wired twice would go
    // further.
    EXPECT_EQ(viewer.Id(), 1);
    Node("Ref_Panel/Ref_Motion_Repeat").GetComponent<engine::Button>()->OnClick().Raise();
    EXPECT_FALSE(viewer.Repeat());
}

TEST_F(EffectViewerTest, CloseOutsideABattleOnlyTakesThePopupAway) {
    EffectViewer& viewer = Open();
    // A Ref, because the popup is gone by the end and "root" may then no longer be followed.
    const engine::Ref<engine::Object> popup = *root;
    viewer.OnClose();
    // True straight after the call, before any frame: the sequence has begun but the popup is
    // still there. The frames below must be enough for it to finish.
    EXPECT_TRUE(viewer.IsRunningDisappearEnumeartor());
    test.Step(60);
    EXPECT_FALSE(popup) << "destroyed at the end of its disappear sequence";
}

}  // namespace
