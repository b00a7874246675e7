// The boss body's material fade: its end colour set at once from the colour word, its "_FIX" value
// going linearly from the start to the end over the duration, then kept at the end as the fade goes.

#include "BossBodyFixture.h"

#include "battle/enemies/BossMaterialEffect.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/Object.h"
#include "script/CharacterBodySkeleton.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace {

using battle_enemy_testing::BossBodyFixture;

struct BossMaterialFadeCase {
    const char* what;
    float start;
    float end;
    const char* colour;
    engine::Color endColour;
    friend void PrintTo(const BossMaterialFadeCase& c, std::ostream* os) { *os << c.what; }
};

struct BossMaterialFade : BossBodyFixture, testing::WithParamInterface<BossMaterialFadeCase> {
    /// The body's material, which knows both values, starting far from every case's values.
    std::shared_ptr<engine::Material> Material() {
        engine::Object* image = bossBody->Find("Body/Image");
        auto* renderer = image->GetComponent<engine::MeshRenderer>();
        if (!renderer) renderer = &image->AddComponent<engine::MeshRenderer>();
        auto material = std::make_shared<engine::Material>("Boss");
        material->SetFloat("_FIX", 7);
        material->SetColor("_EndColor", {0.5f, 0.5f, 0.5f, 1});
        renderer->SetSharedMaterial(material);
        return material;
    }
};

TEST_P(BossMaterialFade, SetsTheEndColourAtOnceAndFadesTheValueLinearly) {
    if (IsSkipped()) return;
    BossBody(1000, true);
    const auto material = Material();
    // Half a second: frames steps of the animation clock.
    const int frames = FramesPerSecond / 2;
    auto& fade = bossBody->AddComponent<BossMaterialEffect>();
    fade.Setup(GetParam().start, GetParam().end, 0.5f, GetParam().colour);
    EXPECT_EQ(material->GetColor("_EndColor"), GetParam().endColour) << "at once";
    test.Step();
    EXPECT_FLOAT_EQ(material->GetFloat("_FIX"), GetParam().start) << "the first frame writes the start";
    test.Step(frames / 2);
    const float half = GetParam().start + (GetParam().end - GetParam().start) * 0.5f;
    EXPECT_NEAR(material->GetFloat("_FIX"), half, 1e-4f) << "linear in animation time";
    test.Step(frames / 2);
    EXPECT_FLOAT_EQ(material->GetFloat("_FIX"), GetParam().end);
    EXPECT_EQ(bossBody->GetComponent<BossMaterialEffect>(), nullptr) << "the fade goes at its end";
    test.Step();
    EXPECT_FLOAT_EQ(material->GetFloat("_FIX"), GetParam().end) << "and the end stays";
}

INSTANTIATE_TEST_SUITE_P(Words, BossMaterialFade,
                         testing::Values(BossMaterialFadeCase{"IntoBlack", 0, 1, "black", engine::Color::Black()},
                                         BossMaterialFadeCase{"OutOfWhite", 1, 0, "white", engine::Color::White()},
                                         BossMaterialFadeCase{"AnyOtherWordIsWhite", 0.2f, 0.6f, "red", engine::Color::White()}),
                         testing_support::NameFromWhat{});

}  // namespace
