// The development option "--scene": once a new player has reached home and the day's login bonus board
// is closed, the client switches to the scene of that name.
#include "ClientLoginFixture.h"

#include "events/loginbonus/LoginBonusManager.h"
#include "shell/scenes/SceneList.h"
#include "shell/scenes/SceneManager.h"

namespace {

class DevelopmentSceneInClientTest : public app_test::ClientLoginFixture {};

TEST_F(DevelopmentSceneInClientTest, HomeHandsOverToTheNamedSceneOnceTheLoginBonusBoardIsClosed) {
    sceneName = "QuestMap";
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    EXPECT_TRUE(boardSeen) << "the day's board came first";
    ASSERT_TRUE(StepUntil([] {
        const auto* manager = Talvane::SceneManager::Instance();
        return manager && !manager->Switching() && manager->ActiveScene() == SceneList::Scene::QuestMap;
    })) << "the quest map follows home";
    EXPECT_FALSE(LoginBonusManager::IsOpen());
}

}  // namespace
