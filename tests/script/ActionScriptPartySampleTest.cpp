// The sample party member leaps at its target, shakes, jumps back and plays its skill to the end;
// headless pictures show where it stands.
#include "PlayerFixture.h"

#include "engine/Image.h"
#include "engine/SdlRenderer.h"
#include "engine/TweenRunner.h"
#include "script/CharacterBodyBehaviour.h"
#include "support/FramePixels.h"
#include "support/UiTree.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

/// Jumps move in a straight line at their speed and land when they arrive.
struct PartySampleField final : BattleFieldPort {
    void StartJump(engine::Object& object, engine::Vector3 target, float speed, bool removeMoveTweens,
                   std::function<void()> onLand) override {
        engine::TweenRunner& tweens = object.GetRuntime().Tweens();
        if (removeMoveTweens) tweens.Stop(object);
        engine::TweenSettings settings;
        const engine::Vector3 way = target - object.Position();
        settings.duration = std::sqrt(way.x * way.x + way.y * way.y + way.z * way.z) / speed;
        settings.ease = engine::Ease::linear;
        engine::Ref<engine::Object> jumper(object);
        jumping = true;
        tweens.Value(
            object, object.Position(), target, settings,
            [jumper](engine::Vector3 at) {
                if (engine::Object* moved = jumper.Get()) moved->SetPosition(at);
            },
            [this, land = std::move(onLand)] {
                jumping = false;
                land();
            });
    }
    bool HasJumpMove(const engine::Object& /*object*/) const override { return jumping; }
    bool jumping = false;
};

/// The member "c00001", whose last panel move went to panel 4 at (30, 100).
struct PartySampleParty final : BattlePartyPort {
    bool IsPartyMember(const engine::Object& object) const override { return object.Name() == "c00001"; }
    int32_t LastPanelMoveDestination(const engine::Object& object) const override { return IsPartyMember(object) ? 4 : -1; }
    std::optional<engine::Vector3> PanelPosition(int32_t panel) const override {
        if (panel != 4) return std::nullopt;
        return engine::Vector3{30, 100, 0};
    }
};

struct PartySampleBody final : CharacterBodyBehaviour {};

struct PartySampleFrame {
    int frame;     ///< frames since the attack's section was loaded
    float x;       ///< the member's world x then
    bool shaking;  ///< its body is off its place
    const char* what;
};

/// At 8 frames a second: the jump lands 200 short of the target at once, the body shakes for half a
/// second, and three quarters of a second after the landing the jump back lands on the panel.
constexpr PartySampleFrame PartySampleFrames[] = {
    {1, 100, false, "landed before the target"},
    {3, 100, true, "shaking"},
    {6, 100, false, "the shake has settled"},
    {10, 30, false, "back on its panel"},
};

struct ActionScriptPartySampleTest : script_test::PlayerFixture {
    void SetUp() override {
        PlayerFixture::SetUp();
        if (!std::getenv("CLIENT_SAMPLE_BUNDLES")) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
        ASSERT_TRUE(UsePartySamples());
        UsePorts(field, party, enemies);
        // The landing's own dust and sound belong to other tests.
        Script("PcLand", "[LAND]\n0 self hit_rand\n");
        // The skill lays its line through "dm" under "BattleParty".
        for (const char* name : {"dm", "BattleParty", "Effects"}) test.Create(name);
        engine::Object& canvas = testing_support::MakeCanvas(test.runtime, {320, 240});
        member = &Square(canvas, "c00001", {0.2f, 0.4f, 1, 1});
        member->AddComponent<PartySampleBody>();
        member->SetPosition({30, 100, 0});
        enemy = &Square(canvas, "m00001", {1, 0.2f, 0.2f, 1});
        enemy->SetPosition({300, 100, 0});
    }
    /// A square of 30 units whose picture is its child "Body".
    static engine::Object& Square(engine::Object& canvas, const std::string& name, engine::Color color) {
        engine::Object& object = testing_support::MakeRect(canvas, name, {30, 30}).GetObject();
        auto& image = testing_support::MakeRect(object, "Body", {30, 30}).GetObject().AddComponent<engine::Image>();
        image.SetSprite(testing_support::WhiteSprite(4));
        image.SetColor(color);
        return object;
    }
    static bool Blue(const engine::Texture& picture, int x) {
        return testing_support::RgbAt(picture, x, 240 - 100) == std::array{51, 102, 255};
    }

    PartySampleField field;
    PartySampleParty party;
    BattleEnemyPort enemies;
    engine::Object* member = nullptr;
    engine::Object* enemy = nullptr;
};

TEST_F(ActionScriptPartySampleTest, TheAttackAndTheSkillPlayToTheirEndsAsThePicturesShow) {
    auto made = engine::SdlRenderer::Headless(320, 240);
    ASSERT_TRUE(made) << made.Error();
    auto& player = member->AddComponent<TvActionScript>();
    player.Setup("c00001", nullptr);
    test.Step();
    EXPECT_EQ(member->GetComponent<PartySampleBody>()->HeadEffectPosition, (engine::Vector3{0, 60, 0}));
    const engine::Object& body = *member->Find("Body");

    player.HitTargetList.emplace_back(*enemy);
    player.LoadAction("ATK");
    int stepped = 0;
    for (const PartySampleFrame& frame : PartySampleFrames) {
        test.Step(frame.frame - stepped);
        stepped = frame.frame;
        EXPECT_NEAR(member->Position().x, frame.x, 1e-3f) << frame.what;
        EXPECT_EQ(body.LocalPosition() != engine::Vector3{}, frame.shaking) << frame.what;
        (*made)->Render(test.runtime);
        const engine::Texture picture = (*made)->Capture();
        EXPECT_TRUE(Blue(picture, static_cast<int>(frame.x))) << frame.what;
        EXPECT_FALSE(Blue(picture, frame.x == 30 ? 100 : 30)) << "where it is not: " << frame.what;
        testing_support::KeepFrameOnFailure(**made, "party_sample_" + std::to_string(frame.frame) + ".png");
    }
    EXPECT_TRUE(player.IsEndActionAndAllSubScript());

    player.LoadAction("SKILL");
    for (int frame = 0; frame < 40 && !player.IsEnd(); ++frame) test.Step();
    EXPECT_TRUE(player.IsEnd());
    EXPECT_NEAR(member->Position().x, 30, 1e-3f);
    EXPECT_NEAR(member->Position().y, 100, 1e-3f);
    EXPECT_EQ(Logged("action script"), 0) << logged;
}

}  // namespace
