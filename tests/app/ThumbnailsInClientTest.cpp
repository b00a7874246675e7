// The thumbnails and cards in the assembled client, whose registry knows their view types, made from the
// packed sample content.
#include "ClientRoadFixture.h"

#include "engine/ComponentRegistry.h"
#include "engine/Image.h"
#include "ui/Thum205x115.h"

namespace {

class ThumbnailsInClientTest : public app_test::ClientRoadFixture {};

TEST_F(ThumbnailsInClientTest, TheClientKnowsEveryThumbnailAndMakesTheSmallOneFromItsBundle) {
    ASSERT_NO_FATAL_FAILURE(StartClient());
    ASSERT_TRUE(ReachScene(SceneList::Scene::Title));
    for (const char* type :
         {"Thum205x115", "Thum205x115Extend", "Thum205x205", "Thum205x302", "Thum205x500", "Thum320x500"})
        EXPECT_TRUE(app->Runtime().Registry().Has(type)) << type;
    // A login-bonus item is shown as given, without the master tables.
    Thum205x115* thum = Thum205x115::Create(Thum205x115::LoginBonusReward{1, 5, 3});
    ASSERT_NE(thum, nullptr);
    EXPECT_EQ(thum->GetObject().GetComponents<Thum205x115>().size(), 1u);
    const auto* frame = thum->NodeGroup().OtherFrame->GetComponent<engine::Image>();
    EXPECT_TRUE(thum->NodeGroup().OtherFrame->ActiveSelf());
    EXPECT_NE(frame->GetSprite(), nullptr);
}

}  // namespace
