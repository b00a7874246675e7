// The effect viewer built from its sample bundle: every node of the popup found, the listener on the
// root, the edit panel and the warning hidden, and the selectors' first choices on their labels.
#include "debug/EffectViewer.h"

#include "../script/MotionFixture.h"

#include "content/AssetBundleCache.h"
#include "debug/DebugComponents.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "shell/BaseScene.h"
#include "shell/ShellControls.h"
#include "shell/ViewTypes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

class EffectViewerTemplateTest : public script_test::MotionFixture {
protected:
    void SetUp() override {
        MotionFixture::SetUp();
        if (!std::getenv("CLIENT_SAMPLE_BUNDLES")) GTEST_SKIP() << "sample bundles not packed";
        RegisterShellControls(test.runtime.Registry());
        RegisterShellViews(test.runtime.Registry());
        RegisterDebugComponents(test.runtime.Registry());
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
    EXPECT_EQ(viewer->GetObject().Name(), "EffectViewerPopUp(Clone)");
    EXPECT_NE(viewer->GetObject().GetComponent<EffectViewerInputListener>(), nullptr);
    EXPECT_NE(test.runtime.Find(EffectViewer::ViewRootPath), nullptr);
    const EffectViewer_NodeGroup& nodes = viewer->NodeGroup();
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
    ASSERT_TRUE(nodes.EditPanel && nodes.WarningText && nodes.LoopCheck);
    EXPECT_FALSE(nodes.EditPanel->ActiveSelf());
    EXPECT_FALSE(nodes.WarningText->ActiveSelf());
    EXPECT_TRUE(nodes.LoopCheck->ActiveSelf()) << "repeat starts on";
    ASSERT_TRUE(nodes.MaterialSelect && nodes.PositionSelect && nodes.ScaleToEaseType);
    EXPECT_EQ(nodes.MaterialSelect->GetText(), "DefaultUIMaterial");
    EXPECT_EQ(nodes.PositionSelect->GetText(), "world");
    EXPECT_EQ(nodes.ScaleToEaseType->GetText(), "linear");
}

}  // namespace
