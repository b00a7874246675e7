/*
 * Builds bosses through the character manager from sample bundles and checks the parts, the script
 * and the drawn picture. LoadSkeleton turns a boss name into an object with a body, a script
 * player and a shadow, and asks the battle field port to make that shadow follow. The later tests
 * drive the player section by section, stepping the runtime and reading back motions and pixels.
 * The bundles have to be loaded, the skeleton component registered and the port set before a boss
 * is built, which the fixture does.
 */
#include "script/CharacterManager.h"

#include "PlayerFixture.h"
#include "engine/Canvas.h"
#include "engine/MeshRenderer.h"
#include "platform/SkeletonAnimation.h"
#include "platform/SkeletonData.h"
#include "script/CharacterBodySkeleton.h"
#include "script/SkeletonSlotFollow.h"
#include "support/FramePixels.h"
#include "ui/SceneObjectExtentions.h"

#include <array>
#include <string>

namespace {

/// Notes the shadows the manager asks the field to make.
struct BossShadowNotes final : BattleFieldPort {
    void FollowWithShadow(engine::Object& shadow, engine::Object& character, bool keepPosY) override {
        followed.push_back(character.Name());
        shadows.push_back(&shadow);
        keptHeight.push_back(keepPosY);
    }
    // The three lists grow together, one entry a call, so equal indices belong to the same shadow.
    std::vector<std::string> followed;
    std::vector<engine::Object*> shadows;
    std::vector<bool> keptHeight;
};

// Rows have to stand in rising frame order, because the test steps by the difference between
// neighbours.
struct BossSampleFrame {
    int frame;                 ///< frames since the swing's section was loaded
    const char* motion;        ///< the body's motion then
    std::array<int, 3> torso;  ///< the colour at the torso's middle
    const char* what;
};

/// The swing at 8 frames a second: the torso as drawn, red at the flash, gone while its slot is faded
/// after the swing, back for the stand.
constexpr BossSampleFrame BossSampleFrames[] = {
    {3, "atk", {150, 40, 50}, "the swing begins untinted"},
    {6, "atk", {150, 12, 15}, "the red flash"},
    {10, "atk", {150, 40, 50}, "the flash has gone"},
    {16, "atk", {0, 0, 0}, "the torso slot has faded out"},
    {22, "wait", {150, 40, 50}, "the torso is back in the stand"},
};

struct CharacterManagerLoadSkeletonTest : script_test::PlayerFixture {
    void SetUp() override {
        PlayerFixture::SetUp();
        // Reset here and again in TearDown, so that nothing held by the class itself passes from
        // one test to the next.
        SkeletonSlotFollow::Reset();
        // Skipping leaves SetUp at once with manager and shadowCanvas still null. The test body
        // then does not run, but TearDown does.
        if (!std::getenv("CLIENT_SAMPLE_BUNDLES")) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
        // Prefabs name their components by string, so this type has to be known under that name
        // before a boss is built.
        test.runtime.Registry().Add<platform::SkeletonAnimation>("SkeletonAnimation");
        for (const char* bundle : {"Download/Boss/Pack_b50001", "Download/UiScene/Pack_Common"}) {
            ASSERT_TRUE(CopySample(bundle));
            ASSERT_TRUE(AssetBundleCache::LoadAssetBundle(bundle));
        }
        SetBattleFieldPort(&field);
        manager = CharacterManager::getInstance();
        shadowCanvas = &test.Create("CanvasCharaShadow");
        // The boss's mesh renderer is later expected to carry this same order, 12.
        test.Create("CanvasBoss").AddComponent<engine::Canvas>().SetSortingOrder(12);
        // A battle's own shadow canvas is not the boss's.
        test.Create("Battle").CreateChild("CanvasCharaShadow");
    }
    void TearDown() override {
        SkeletonSlotFollow::Reset();
        PlayerFixture::TearDown();
    }

    BossShadowNotes field;
    CharacterManager* manager = nullptr;
    engine::Object* shadowCanvas = nullptr;
};

TEST_F(CharacterManagerLoadSkeletonTest, BuildsTheNamedBossPlaysItsSetupAndGivesItAShadowAndTheBossCanvasOrder) {
    engine::Object* boss = manager->LoadSkeleton("b50001");
    ASSERT_NE(boss, nullptr) << logged;
    EXPECT_EQ(boss->Name(), "b50001");
    auto* player = boss->GetComponent<TvActionScript>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->ResourceName(), "b50001");
    // LoadSkeleton has already loaded this section; the test itself starts no action.
    ASSERT_EQ(player->SequenceData().size(), 28u) << "the [SETUP] section plays";
    EXPECT_EQ(player->SequenceData().front()->CommandName(), "motion");
    auto* body = boss->GetComponent<CharacterBodySkeleton>();
    ASSERT_NE(body, nullptr);
    EXPECT_NE(boss->GetComponent<SkeletonSlotFollow>(), nullptr);
    EXPECT_FLOAT_EQ(body->SkeletonAnimation()->GetSkeletonData()->Scale(), 0.2f);
    EXPECT_FLOAT_EQ(body->SkeletonAnimation()->ZSpacing(), -0.1f);
    EXPECT_EQ(field.followed, std::vector<std::string>{"b50001"});
    // A boss asks for its height to be kept, where characters built by LoadCharacterEx do not.
    EXPECT_EQ(field.keptHeight, std::vector<bool>{true});
    engine::Object* shadow = body->ShadowObject();
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(field.shadows.front(), shadow);
    // The fixture holds two canvases of this name; the parent has to be the top one, not the one
    // under Battle.
    EXPECT_EQ(shadow->Parent(), shadowCanvas);
    // The shadow is put back to unit scale, zero position and a clear additive colour under its
    // new parent.
    EXPECT_EQ(shadow->LocalScale(), engine::Vector3::One());
    EXPECT_EQ(shadow->LocalPosition(), engine::Vector3{});
    EXPECT_EQ(SceneObjectExtentions::GetAddiveColor(*shadow), engine::Color::Clear());
    EXPECT_EQ(boss->Find("Body/Image")->GetComponent<engine::MeshRenderer>()->SortingOrder(), 12);
}

// After the "b" comes "ad01", which does not read as a number. The boss is still built and gets
// its shadow, but the player's resource name stays empty and the log says so once.
TEST_F(CharacterManagerLoadSkeletonTest, ANameWithoutAReadableIdBuildsTheBossWithoutItsScript) {
    // The smallest template the test needs: the player and the body on the root, the renderer and
    // the skeleton on Body/Image.
    WriteBundle("Download/Boss/Pack_bad01", {Text("CharacterSkeleton.prefab", R"({"name": "Boss", "components": [
        {"type": "TvActionScript"}, {"type": "CharacterBodySkeleton"}], "children": [{"name": "Body", "children": [
        {"name": "Image", "components": [{"type": "MeshRenderer"}, {"type": "SkeletonAnimation"}]}]}]})")});
    ASSERT_TRUE(AssetBundleCache::LoadAssetBundle("Download/Boss/Pack_bad01"));
    engine::Object* boss = manager->LoadSkeleton("bad01");
    ASSERT_NE(boss, nullptr) << logged;
    EXPECT_EQ(boss->Name(), "bad01");
    EXPECT_TRUE(boss->GetComponent<TvActionScript>()->ResourceName().empty());
    EXPECT_EQ(Logged("the boss bad01 has no id after its \"b\", it plays no script"), 1) << logged;
    EXPECT_NE(boss->GetComponent<CharacterBodySkeleton>()->ShadowObject(), nullptr);
    // No bundle for this name has been loaded, so the result is null with one log line.
    EXPECT_EQ(manager->LoadSkeleton("b50002"), nullptr);
    EXPECT_EQ(Logged("no boss template b50002/CharacterSkeleton.prefab"), 1) << logged;
}

TEST_F(CharacterManagerLoadSkeletonTest, ANewSectionPutsTheBodysOwnSpeedBackToOne) {
    engine::Object* boss = manager->LoadSkeleton("b50001");
    ASSERT_NE(boss, nullptr) << logged;
    auto* body = boss->GetComponent<CharacterBodySkeleton>();
    auto* player = boss->GetComponent<TvActionScript>();
    // The boss is still in [SETUP] at this point. The first load leaves that section and keeps
    // 0.5; the second leaves ENCOUNT and sets 1, so both loads are needed to tell the cases apart.
    body->SetMotionSpeed(0.5f);
    player->LoadAction("ENCOUNT");
    EXPECT_EQ(body->MotionSpeed(), 0.5f) << "leaving [SETUP] keeps it";
    player->LoadAction("ENCOUNT");
    EXPECT_EQ(body->MotionSpeed(), 1);
}

TEST_F(CharacterManagerLoadSkeletonTest, AHeadlessScreenshotShowsTheBossInItsWaitPose) {
    auto made = engine::SdlRenderer::Headless(320, 240);
    ASSERT_TRUE(made) << made.Error();
    test.Create("dm");
    engine::Object* boss = manager->LoadSkeleton("b50001");
    ASSERT_NE(boss, nullptr) << logged;
    boss->SetLocalPosition({160, 20, 0});
    auto* body = boss->GetComponent<CharacterBodySkeleton>();
    body->SetMotion("wait", 0);
    // With repeat on, the motion is still "wait" after the eight steps, however short it is.
    body->SetMotionRepeat(true);
    test.Step(8);
    EXPECT_EQ(body->getMotionName(), "wait");
    (*made)->Render(test.runtime);
    const engine::Texture frame = (*made)->Capture();
    const auto at = [&](int x, int yFromTop) { return testing_support::RgbAt(frame, x, yFromTop); };
    // Rows count from the top: 240 - 100 = 140 is 100 up from the bottom, 80 above the boss's
    // origin at y 20.
    EXPECT_EQ(at(160, 240 - 100), (std::array{150, 40, 50})) << "the torso";
    EXPECT_EQ(at(10, 10), (std::array{0, 0, 0})) << "beside the boss";
    testing_support::KeepFrameOnFailure(**made, "boss_body_wait.png");
}

TEST_F(CharacterManagerLoadSkeletonTest, TheSampleEncounterSwingAndHurtPlayToTheirEndsAsHeadlessPicturesShow) {
    auto made = engine::SdlRenderer::Headless(320, 240);
    ASSERT_TRUE(made) << made.Error();
    test.Create("dm");
    engine::Object* boss = manager->LoadSkeleton("b50001");
    ASSERT_NE(boss, nullptr) << logged;
    boss->SetLocalPosition({160, 20, 0});
    auto& player = *boss->GetComponent<TvActionScript>();
    auto& body = *boss->GetComponent<CharacterBodySkeleton>();

    player.LoadAction(std::string(TvActionScript::EncountAction));
    test.Step();
    EXPECT_EQ(body.getMotionName(), "wait_b");
    // At most 24 steps are taken, so a script that never ends fails the check below instead of
    // hanging the test.
    for (int frame = 0; frame < 24 && !player.IsEnd(); ++frame) test.Step();
    EXPECT_TRUE(player.IsEnd());
    EXPECT_EQ(body.getMotionName(), "wait");

    player.LoadAction("ATK");
    int stepped = 0;
    for (const BossSampleFrame& frame : BossSampleFrames) {
        // Only the gap is stepped: from the row at frame 6 to the one at 10 it is 10 - 6 = 4.
        test.Step(frame.frame - stepped);
        stepped = frame.frame;
        EXPECT_EQ(body.getMotionName(), frame.motion) << frame.what;
        (*made)->Render(test.runtime);
        const engine::Texture picture = (*made)->Capture();
        // At frame 16 the expected black equals the colour beside the boss, so the torso is not
        // drawn at all although the motion is still "atk".
        EXPECT_EQ(testing_support::RgbAt(picture, 160, 240 - 100), frame.torso) << frame.what;
        EXPECT_EQ(testing_support::RgbAt(picture, 10, 10), (std::array{0, 0, 0})) << "beside the boss: " << frame.what;
        testing_support::KeepFrameOnFailure(**made, "boss_sample_" + std::to_string(frame.frame) + ".png");
    }
    // The script has to be over by the last row, frame 22, where the body is already back in
    // "wait".
    EXPECT_TRUE(player.IsEnd());

    player.LoadAction("DMG");
    test.Step();
    EXPECT_EQ(body.getMotionName(), "dmg") << "the hurt motion by its alias";
    for (int frame = 0; frame < 24 && !player.IsEnd(); ++frame) test.Step();
    EXPECT_TRUE(player.IsEnd());
    EXPECT_EQ(body.getMotionName(), "wait");
    // Covers all the sections played above: none may have logged a line with these words.
    EXPECT_EQ(Logged("action script"), 0) << logged;
}

}  // namespace
