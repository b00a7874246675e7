// The scenario engine's built-in popup in the assembled client, whose registry knows the scenario
// components, over the title.
#include "ClientRoadFixture.h"

#include "content/AssetBundleCache.h"
#include "engine/Ref.h"
#include "engine/Runtime.h"
#include "scenario/GameUtility.h"
#include "scenario/ScenarioUtility.h"
#include "scenario/actions/PopUp.h"
#include "shell/PopupBase.h"

namespace {

// Opens the "LogWindow" prefab through a GameUtility at the title, checks where the popup hangs in
// the object tree, then closes it by the same key. The bundle is loaded before the popup is
// opened, and the popup is held in a Ref, which turns false once the object is gone.
class ScenarioPopupInClientTest : public app_test::ClientRoadFixture {};

TEST_F(ScenarioPopupInClientTest, TheBacklogPopupOpensUnderThePopupRootAndGoesWhenClosed) {
    ASSERT_NO_FATAL_FAILURE(StartClient());
    ASSERT_TRUE(ReachScene(SceneList::Scene::Title));
    ASSERT_TRUE(AssetBundleCache::LoadAssetBundle("Download/UiScene/Pack_Avg"));
    GameUtility& builder = app->Runtime().CreateObject("Avg").AddComponent<GameUtility>();
    engine::Object* content =
        builder.OpenPopupWindow("LogWindowBase", std::string(ScenarioUtility::PrefabPath) + "LogWindow", "LogWindow");
    ASSERT_NE(content, nullptr);
    // The returned object is the window's content; the popup itself sits two levels above it.
    const engine::Ref<engine::Object> popup(content->Parent()->Parent());
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->Parent(), PopupBase::ParentNode());
    EXPECT_EQ(popup->Name(), GameUtility::PopupObjectName);
    EXPECT_NE(popup->GetComponent<PopUp>(), nullptr);
    builder.ClosePopupWindow("LogWindowBase");
    EXPECT_FALSE(builder.IsPopupWindow("LogWindowBase"));
    // IsPopupWindow is false right after the close, but the object may live some frames longer.
    ASSERT_TRUE(StepUntil([&] { return !popup; }, 30));
}

}  // namespace
