// The built-in movie screen and the action-script line cache in the assembled client, whose registry
// knows the script components, over the title.
#include "ClientRoadFixture.h"

#include "content/AssetBundleCache.h"
#include "engine/BuiltinResources.h"
#include "engine/Ref.h"
#include "engine/ViewTemplate.h"
#include "platform/MoviePlayer.h"
#include "script/MovieOverlaySet.h"
#include "script/TimeEventController.h"
#include "script/TvActionScriptResource.h"

namespace {

// Brings the client to the title, reads one script through the line cache, then instantiates the
// movie screen prefab in the running runtime and steps frames until the overlay has destroyed
// itself.
class MovieScreenInClientTest : public app_test::ClientRoadFixture {};

TEST_F(MovieScreenInClientTest, TheClientPlaysTheSampleMovieOverTheTitleAndReadsTheSampleScripts) {
    ASSERT_NO_FATAL_FAILURE(StartClient());
    ASSERT_TRUE(ReachScene(SceneList::Scene::Title));
    TvActionScriptResource* cache = TvActionScriptResource::Instance();
    ASSERT_NE(cache, nullptr) << "the start scene keeps the line cache";
    EXPECT_TRUE(cache->GetScriptAction("Tutorial_Battle")->contains("[ATK]"));

    const auto screen = AssetBundleCache::Builtins()->Load<engine::ViewTemplate>("Prefabs/Common/MovieScreen");
    ASSERT_NE(screen, nullptr);
    engine::Object& object = screen->Instantiate(app->Runtime());
    // The Ref turns empty when the overlay is destroyed, which the wait below uses as its end
    // sign; a plain pointer could not show that.
    const engine::Ref<MovieOverlaySet> overlay = object.GetComponent<MovieOverlaySet>();
    ASSERT_TRUE(overlay);
    ASSERT_NE(object.GetComponent<platform::MoviePlayer>(), nullptr);
    EXPECT_EQ(object.GetComponent<platform::MoviePlayer>()->File(),
              (AssetBundleCache::Builtins()->Root() / "Movie" / MovieOverlaySet::DefaultFilePath).string());
    int ended = 0;
    overlay->OnEnd = [&] { ++ended; };
    // Pause() is read twice: true while the overlay stands, false once it has gone, so the movie
    // must give the time events back.
    EXPECT_TRUE(TimeEventController::getInstance()->Pause());
    ASSERT_TRUE(StepUntil([&] { return !overlay; }, 30));
    // A count, not a flag, so a second OnEnd call would show.
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(TimeEventController::getInstance()->Pause());
    EXPECT_TRUE(app->Runtime().Find("MainCanvas")) << "the main canvas is shown again";
}

}  // namespace
