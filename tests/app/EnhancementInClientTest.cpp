// The enhancement top screen in the assembled client, reached from home through the menu as a player
// would, and left by its back button for home.
#include "ClientLoginFixture.h"

#include "engine/Button.h"
#include "engine/Runtime.h"
#include "home/MainMenu.h"
#include "home/MainMenuFooter.h"
#include "roster/growth/EnhancementTop.h"
#include "shell/scenes/SceneManager.h"

namespace {

using Scene = SceneList::Scene;

class EnhancementInClientTest : public app_test::ClientLoginFixture {
protected:
    EnhancementTop* ShownTop() {
        EnhancementTop* top = app->Runtime().FindObjectOfType<EnhancementTop>();
        return top && top->GetInputListener() ? top : nullptr;
    }
};

TEST_F(EnhancementInClientTest, TheMenusEnhancementButtonOpensTheTopScreenWhoseBackButtonGoesHome) {
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    MainMenu* menu = Talvane::SceneManager::Instance()->MainMenu()->GetComponent<MainMenu>();
    ASSERT_NE(menu, nullptr);
    app->Step(15);
    ASSERT_TRUE(menu->Footer() && menu->Footer()->NodeGroup().EnhancementButton);
    ASSERT_NO_FATAL_FAILURE(TapOn(menu->Footer()->NodeGroup().EnhancementButton->GetObject()));
    ASSERT_TRUE(ReachScene(Scene::EnhancementTop));
    EnhancementTop* top = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (top = ShownTop()) != nullptr; })) << "the top screen takes input";
    const engine::Object* background = top->GetObject().Find(EnhancementTop::BackgroundName);
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->ChildCount(), 1u) << "the ambient effect";
    for (const char* button : {"Ref_EnhancementCharacterButton", "Ref_EnhancementElementStoneButton",
                               "Ref_EnhancementEquipmentButton", "Ref_AwakeningCharacterButton",
                               "Ref_AwakeningElementStoneButton"})
        EXPECT_NE(top->GetObject().Find(button), nullptr) << button;
    engine::Object* back = top->GetObject().Find("Ref_button_back");
    ASSERT_NE(back, nullptr);
    ASSERT_NO_FATAL_FAILURE(TapOn(*back));
    EXPECT_TRUE(ReachScene(Scene::MyPage));
}

}  // namespace
