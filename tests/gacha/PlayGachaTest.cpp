// The end of a draw's presentation on the gacha scene after a login against the development server.
#include "gacha/PlayGacha.h"

#include "GachaSceneFixture.h"

namespace {

// Checks what PlayGacha does to the gacha scene when a draw ends or is refused: the raycast
// blocker is released and, on a refusal, the pages may turn again. The tests set the blocker and
// the page flag by hand and call the static functions directly, with no draw played.
class PlayGachaTest : public gacha_test::GachaSceneFixture {};

TEST_F(PlayGachaTest, GachaClearReleasesTheScenesFirstBlockerOnly) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ASSERT_NO_FATAL_FAILURE(ReachGacha());
    engine::Object& scene = Gacha::Instance()->GetObject();
    engine::Object* first = scene.FindDescendant(Gacha::RaycastName);
    ASSERT_NE(first, nullptr);
    // A second blocker with the same name, one level further down under its own holder. Both are
    // made active, so releasing every match would show up in the last check.
    engine::Object& other = scene.CreateChild("Holder").CreateChild(Gacha::RaycastName);
    first->SetActive(true);
    other.SetActive(true);
    PlayGacha::GachaClear();
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_TRUE(other.ActiveSelf()) << "a deeper one of that name is not the scene's blocker";
}

TEST_F(PlayGachaTest, GachaClearWithoutTheSceneDoesNothing) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    // On the home screen there is no Gacha instance, and both calls must return without one.
    // Getting past them is the whole test.
    ASSERT_EQ(Gacha::Instance(), nullptr);
    PlayGacha::GachaClear();
    PlayGacha::OnRefused();
    SUCCEED();
}

TEST_F(PlayGachaTest, ARefusalReleasesTheSceneAndTurnsThePagesAgain) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ASSERT_NO_FATAL_FAILURE(ReachGacha());
    // Puts the scene into the state a draw holds it in, with the blocker up and the pages stopped,
    // so both changes can be seen.
    Gacha::Instance()->SetRaycast(true);
    Gacha::Instance()->IsDetailAnim = false;
    PlayGacha::OnRefused();
    EXPECT_FALSE(Node(Gacha::RaycastName)->ActiveSelf());
    EXPECT_TRUE(Gacha::Instance()->IsDetailAnim);
}

}  // namespace
