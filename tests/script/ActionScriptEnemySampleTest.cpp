// The sample enemy's script plays every section on the real sprite body of m00001: its stand, its
// attack with the glint and the spark, a hit and its fall.
#include "PlayerFixture.h"

#include "engine/Image.h"
#include "script/CharacterBodyImage.h"
#include "support/UiTree.h"
#include "ui/PostEffectBlur.h"
#include "ui/SceneObjectExtentions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

/// What the enemy looks like a number of frames after its section was loaded: the first frame plays
/// the lines of time 0, frame n those of (n - 1) / 8 seconds.
struct EnemySampleFrame {
    const char* section;
    int frame;
    float turn;    ///< the enemy's own turn, degrees
    float spread;  ///< how far a random turn may lie from it
    float swell;   ///< the scale of its "Body"
    float glow;    ///< the red of its picture's additive colour
    float alpha;   ///< the alpha of its picture
    bool shown;    ///< its picture is active
    bool blurred;  ///< the screen blurs
    const char* what;
};

/// At 8 frames a second the attack's turn and swell arrive after two frames and the glow at once; after
/// the wait it stands upright, the glow fades over two frames and the blur over four. The hit turns it
/// at random, dims it and hides it for two frames.
constexpr EnemySampleFrame EnemySampleFrames[] = {
    {"ATK", 2, 15, 0, 1.2f, 0.5f, 1, true, false, "turned, swollen and lit"},
    {"ATK", 5, 0, 0, 1, 0.25f, 1, true, true, "upright again, half dimmed, the screen blurred"},
    {"ATK", 8, 0, 0, 1, 0, 1, true, false, "back to its stand"},
    {"DMG", 1, 0, 10, 1, 0, 0.5f, true, false, "knocked askew and dimmed"},
    {"DMG", 2, 0, 10, 1, 0, 0.5f, false, false, "hidden"},
    {"DMG", 4, 0, 0, 1, 0, 1, true, false, "shown again and upright"},
};

/// The glint rides 40 above the enemy's centre, its offset turned with the enemy's 15 degrees.
constexpr engine::Vector3 EnemySampleGlint{100 - 10.3528f, 80 + 38.6370f, 0};

struct ActionScriptEnemySampleTest : script_test::PlayerFixture {
    void SetUp() override {
        PlayerFixture::SetUp();
        if (!std::getenv("CLIENT_SAMPLE_BUNDLES")) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
        for (const char* bundle : {"Download/Other/Pack_ActionScript", "Download/Other/Pack_Material", "Download/UiScene/Pack_Common",
                                   "Download/Enemy/Pack_m00001", "Download/Effect/Pack_e00012"})
            ASSERT_TRUE(CopySample(bundle)) << bundle;
        for (const char* bundle : {"Download/Other/Pack_ActionScript", "Download/Other/Pack_Material", "Download/UiScene/Pack_Common"})
            ASSERT_TRUE(AssetBundleCache::LoadAssetBundle(bundle)) << bundle;
        UsePorts(field, party, enemies);
        testing_support::MakeCanvas(test.runtime, {320, 640}, "MainCanvas");
        // The stage starts in the shadow world, so that the fall switches it back.
        field.worlds["CanvasBg"] = false;
        test.Create("CanvasBg");
        test.Create("CanvasCharaShadow");
        camera = &test.Create("MainCamera");
        engine::Object& stage = test.Create("Stage");
        enemy = CharacterManager::getInstance()->LoadCharacterEx("m", 1, "DefaultCharaMaterial", "wait", &stage);
        ASSERT_NE(enemy, nullptr);
        enemy->SetPosition({100, 80, 0});
    }
    engine::Object& Picture() const { return *enemy->Find("Body")->Find("Image"); }

    script_test::WorldSwitchField field;
    BattlePartyPort party;
    BattleEnemyPort enemies;
    engine::Object* camera = nullptr;
    engine::Object* enemy = nullptr;
};

TEST_F(ActionScriptEnemySampleTest, EverySectionPlaysToItsEndAsTheTableShows) {
    auto& player = enemy->AddComponent<TvActionScript>();
    player.Setup("m00001", nullptr);
    test.Step();
    auto* body = enemy->GetComponent<CharacterBodyImage>();
    ASSERT_NE(body, nullptr);
    ASSERT_NE(body->ShadowObject(), nullptr);
    EXPECT_EQ(body->ShadowObject()->LocalScale(), (engine::Vector3{1.5f, 0.5f, 1}));
    EXPECT_EQ(body->getMotionName(), "wait");
    const engine::Object& frameBody = *enemy->Find("Body");

    std::string section;
    int stepped = 0;
    for (const EnemySampleFrame& frame : EnemySampleFrames) {
        if (section != frame.section) {
            section = frame.section;
            stepped = 0;
            player.LoadAction(section);
        }
        test.Step(frame.frame - stepped);
        stepped = frame.frame;
        const float turn = std::remainder(enemy->LocalEulerZ() - frame.turn, 360.0f);
        EXPECT_LE(std::abs(turn), frame.spread + 1e-3f) << frame.what;
        EXPECT_NEAR(frameBody.LocalScale().x, frame.swell, 1e-3f) << frame.what;
        EXPECT_NEAR(SceneObjectExtentions::GetAddiveColor(Picture()).r, frame.glow, 1e-3f) << frame.what;
        EXPECT_NEAR(Picture().GetComponent<engine::Image>()->GetColor().a, frame.alpha, 1e-3f) << frame.what;
        EXPECT_EQ(Picture().ActiveSelf(), frame.shown) << frame.what;
        if (frame.frame == 2 && section == "ATK") {
            engine::Object* glint = player.GetObjInDict("glint");
            engine::Object* spark = player.GetObjInDict("spark");
            ASSERT_NE(glint, nullptr);
            ASSERT_NE(spark, nullptr);
            EXPECT_EQ(spark->Parent(), &frameBody);
            EXPECT_NEAR(glint->Position().x, EnemySampleGlint.x, 1e-3f);
            EXPECT_NEAR(glint->Position().y, EnemySampleGlint.y, 1e-3f);
        }
        EXPECT_EQ(camera->GetComponent<PostEffectBlur>() != nullptr, frame.blurred) << frame.what;
    }
    for (int frame = 0; frame < 40 && !player.IsEnd(); ++frame) test.Step();
    EXPECT_TRUE(player.IsEnd());
    EXPECT_EQ(body->getMotionName(), "wait");

    player.LoadAction("DEAD");
    for (int frame = 0; frame < 40 && !player.IsEnd(); ++frame) test.Step();
    EXPECT_TRUE(player.IsEnd());
    EXPECT_EQ(body->getMotionName(), "dmg");
    EXPECT_EQ(field.told, std::vector<std::string>{"normal CanvasBg"});
    EXPECT_NEAR(Picture().GetComponent<engine::Image>()->GetColor().a, 0, 1e-3f);
    EXPECT_NEAR(SceneObjectExtentions::GetMultiplicativeColor(Picture()).r, 0.25f, 1e-3f);
    EXPECT_EQ(logged, "setup chara manager\n") << "nothing but the manager's start is logged";
}

}  // namespace
