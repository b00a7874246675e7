// The effect viewer built from its sample bundle: every node of the popup found, the listener on the
// root, the edit panel and the warning hidden, and the selectors: their choices, the first on each
// label, and a tap on a choice writing it on the label that Load reads.
#include "debug/EffectViewer.h"

#include "../script/MotionFixture.h"

#include "content/AssetBundleCache.h"
#include "debug/DebugComponents.h"
#include "engine/Button.h"
#include "engine/Dropdown.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "shell/BaseScene.h"
#include "shell/ShellControls.h"
#include "shell/ViewNodeLookup.h"
#include "shell/ViewTypes.h"
#include "script/TvActionScript.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Sets up the scene and bundles but leaves the call of Create to each test. No effect bundle or
// battle is needed, since nothing here calls Load.
class EffectViewerTemplateTest : public script_test::MotionFixture {
protected:
    void SetUp() override {
        MotionFixture::SetUp();
        // A skip in SetUp keeps gtest from running the test body, so the tests can use the bundles
        // without checking again.
        if (!std::getenv("CLIENT_SAMPLE_BUNDLES")) GTEST_SKIP() << "sample bundles not packed";
        RegisterShellControls(test.runtime.Registry());
        RegisterShellViews(test.runtime.Registry());
        RegisterDebugComponents(test.runtime.Registry());
        // The residents and the popup's bundle must be in place before LoadResidents and Create
        // read them. A failed copy ends SetUp here, and the test body does not run.
        for (const std::string_view resident : AssetBundleCache::ResidentPaths) ASSERT_TRUE(CopySample(std::string(resident)));
        ASSERT_TRUE(CopySample(EffectViewer::BundlePath));
        ASSERT_TRUE(AssetBundleCache::LoadResidents());
        BuildBaseScene(test.runtime);
    }
};

TEST_F(EffectViewerTemplateTest, CreateBuildsThePopupWithEveryNodeAndItsListener) {
    EffectViewer* viewer = EffectViewer::Create();
    ASSERT_NE(viewer, nullptr);
    test.Step();
    // The instance's name carries "(Clone)", so a lookup by name has to include it.
    EXPECT_EQ(viewer->GetObject().Name(), "EffectViewerPopUp(Clone)");
    EXPECT_NE(viewer->GetObject().GetComponent<EffectViewerInputListener>(), nullptr);
    // Looked up from the scene and not from the popup, so this also checks that the popup's name
    // and place agree with the fixed path.
    EXPECT_NE(test.runtime.Find(EffectViewer::ViewRootPath), nullptr);
    const EffectViewer_NodeGroup& nodes = viewer->NodeGroup();
    // The members differ in type, so each is turned into a bool to fit one list. A failure tells
    // that some node is missing, but not which; a new node has to be added here by hand.
    for (const bool found :
         {bool(nodes.PlayBack), bool(nodes.PlayEffect), bool(nodes.PlayNext), bool(nodes.Reset), bool(nodes.Close),
          bool(nodes.Edit), bool(nodes.Return), bool(nodes.Motion_Repeat), bool(nodes.LoopCheck), bool(nodes.WarningText),
          bool(nodes.EditPanel), bool(nodes.MaterialSelect), bool(nodes.PositionSelect), bool(nodes.ScaleToEaseType),
          bool(nodes.Effect_Time_Text), bool(nodes.Effect_Name_Text), bool(nodes.Effect_Label_Text),
          bool(nodes.Motison_Span_Text), bool(nodes.Color_R_Text), bool(nodes.Color_G_Text), bool(nodes.Color_B_Text),
          bool(nodes.Color_Time_Text), bool(nodes.Add_R_Text), bool(nodes.Add_G_Text), bool(nodes.Add_B_Text),
          bool(nodes.Add_Time_Text), bool(nodes.Pos_X_Text), bool(nodes.Pos_Y_Text), bool(nodes.Scale_X_Text),
          bool(nodes.Scale_Y_Text), bool(nodes.Rot_Text), bool(nodes.Scale_To_X_Text), bool(nodes.Scale_To_Y_Text),
          bool(nodes.Scale_To_Time_Text)})
        EXPECT_TRUE(found);
    // The expectations above do not stop the test, so the nodes followed below are asserted once
    // more before they are dereferenced.
    ASSERT_TRUE(nodes.EditPanel && nodes.WarningText && nodes.LoopCheck);
    EXPECT_FALSE(nodes.EditPanel->ActiveSelf());
    EXPECT_FALSE(nodes.WarningText->ActiveSelf());
    EXPECT_TRUE(nodes.LoopCheck->ActiveSelf()) << "repeat starts on";
    ASSERT_TRUE(nodes.MaterialSelect && nodes.PositionSelect && nodes.ScaleToEaseType);
    // Nobody has tapped yet: each label must already show the first choice of its list, since that
    // is the text a Load without any choice works with.
    EXPECT_EQ(nodes.MaterialSelect->GetText(), "DefaultUIMaterial");
    EXPECT_EQ(nodes.PositionSelect->GetText(), "world");
    EXPECT_EQ(nodes.ScaleToEaseType->GetText(), "linear");
}

// The choices stand in the order of the list on screen; they are compared as whole vectors, so a
// changed order fails as well as a missing entry.
struct EffectSelectorCase {
    const char* path;
    std::vector<std::string> choices;
};

TEST_F(EffectViewerTemplateTest, EachSelectorOffersItsChoicesAndATapWritesTheChoiceOnItsLabel) {
    EffectViewer* viewer = EffectViewer::Create();
    ASSERT_NE(viewer, nullptr);
    test.Step();
    engine::Object& root = viewer->GetObject();
    // The selectors lie in the edit panel, which starts hidden. It is shown, and a frame run,
    // before they are used.
    root.Find("Ref_Edit")->SetActive(true);
    test.Step();
    const std::vector<EffectSelectorCase> cases{
        {"Ref_Edit/Ref_Material_Select", {"DefaultUIMaterial", "NormalAdd"}},
        {"Ref_Edit/Ref_Position_Select",
         {"world", "self", "world_under", "enemy_target_first", "boss_target_center", "local", "local_add"}},
        {"Ref_Edit/Ref_Scale_EaseType",
         {"linear", "easeInQuad", "easeOutQuad", "easeInOutSine", "easeOutBack", "easeOutBounce", "spring"}},
    };
    for (const auto& c : cases) {
        engine::Object* node = root.Find(c.path);
        ASSERT_NE(node, nullptr) << c.path;
        auto* selector = node->GetComponent<engine::Dropdown>();
        ASSERT_NE(selector, nullptr) << c.path;
        EXPECT_EQ(selector->Options(), c.choices) << c.path;
        auto* label = FindNodeComponent<engine::Text>(*node, "Label");
        ASSERT_NE(label, nullptr) << c.path;
        // The test compares before it decrements, so the body sees size - 1 down to 0 and the
        // unsigned index never wraps there: two choices give 1, then 0. Going backwards matters:
        // the label starts on the first choice, so tapping that one first would prove nothing.
        for (std::size_t i = c.choices.size(); i-- > 0;) {
            selector->Show();
            // The items are fetched again after each Show, because a tap closes the list; items
            // kept from an earlier pass must not be reused.
            const auto shown = selector->ShownItems();
            ASSERT_EQ(shown.size(), c.choices.size()) << c.path;
            shown[i]->GetComponent<engine::Button>()->OnClick().Raise();
            // A frame passes between the tap and the checks of the label and the closed list.
            test.Step();
            EXPECT_EQ(label->GetText(), c.choices[i]) << c.path;
            EXPECT_FALSE(selector->IsExpanded()) << c.path;
        }
    }
    // The ease names are the tween library's own: none falls back to linear.
    for (const std::string& ease : cases[2].choices) {
        // "linear" is what the others are compared with, so it would fail against itself. The
        // index 2 above relies on the ease selector being the last row of "cases".
        if (ease == "linear") continue;
        EXPECT_NE(TvActionScript::GetEaseType(ease), TvActionScript::GetEaseType("linear")) << ease;
    }
}

}  // namespace
