// The action-script player's particle emitters: made from the built-in template under "EffectRoot",
// registered under their label only when their emitter file reads.
#include "EmitterFile.h"
#include "PlayerFixture.h"

#include "script/TvEmitter.h"
#include "script/TvParticle.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using script_test::EmitterFile;
using script_test::PlayerFixture;

/// A still emitter file "Still" (one particle a second) and the broken files of the table, beside
/// "EffectRoot" and the particles' content.
struct TvActionScriptParticleTest : PlayerFixture {
    void SetUp() override {
        PlayerFixture::SetUp();
        // GTEST_SKIP returns from SetUp and keeps the test body from running, so no test meets the
        // null effectRoot that an early return leaves.
        if (!std::getenv("CLIENT_SAMPLE_BUNDLES")) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
        ASSERT_TRUE(UseParticleSamples());
        const std::string bundle = "Download/Other/Pack_TvParticle";
        // Each broken file is the default emitter text with one change, so the error a case
        // expects comes from that change. The name before ".bytes" is what CreateParticle is
        // given.
        WriteBundle(bundle, {Text("Still.bytes", EmitterFile().Text()),
                             Text("Missing.bytes", EmitterFile().Drop("ParticleMaterial").Text()),
                             Text("Twice.bytes", EmitterFile().Append("EmitterType=Again").Text()),
                             Text("NoSign.bytes", EmitterFile().Append("Gravity").Text()),
                             Text("Unread.bytes", EmitterFile().Set("EmitterProductCountMin", "three").Text())});
        ASSERT_TRUE(AssetBundleCache::LoadAssetBundle(bundle));
        test.runtime.GetRandom().Seed(49);
        effectRoot = &test.Create("EffectRoot");
    }
    // Owned by the runtime. Destroying the object does not reset this pointer, so a test that does
    // so sets it to null itself.
    engine::Object* effectRoot = nullptr;
};

TEST_F(TvActionScriptParticleTest, MakesAnEmitterUnderEffectRootNamedAndRegisteredByItsLabel) {
    TvActionScript& player = Player("[A]\n");
    player.LoadAction("A");
    player.CreateOffset = {10, 20, 0};
    player.CreateScale = {2, 3, 1};
    engine::Object* object = player.CreateParticle("Still", "sparks");
    ASSERT_NE(object, nullptr) << logged;
    EXPECT_EQ(object->Name(), "sparks");
    EXPECT_EQ(object->Parent(), effectRoot);
    EXPECT_EQ(object->LocalPosition(), (engine::Vector3{10, 20, 0}));
    EXPECT_EQ(object->LocalScale(), (engine::Vector3{2, 3, 1}));
    EXPECT_EQ(object->Layer(), 5) << "the template's";
    EXPECT_EQ(player.GetObjInDict("sparks"), object);
    // Under section "A" the label goes into the object registry alone; "ENCOUNT" is what brings in
    // the start registry.
    EXPECT_TRUE(player.StartDict().empty());
    EXPECT_TRUE(player.DeletePool().empty());
    EXPECT_TRUE(player.DeleteEffectList().empty());
    EXPECT_EQ(TvActionScript::CreateIndex(), 0U) << "no counter";

    const auto* emitter = object->GetComponent<TvEmitter>();
    ASSERT_NE(emitter, nullptr);
    ASSERT_NE(emitter->Data(), nullptr);
    EXPECT_EQ(emitter->Data()->Name, "Still");
    EXPECT_EQ(emitter->Data()->Root.Get(), effectRoot);
    EXPECT_EQ(emitter->Data()->Emitter.Get(), object);
    test.Step(1);
    int particles = 0;
    // Particles hang under the root beside their emitter, not under it. The emitter is a child of
    // the root too but is no particle, so the comparison adds 0 for it and 1 for a particle.
    for (const engine::Object* child : effectRoot->Children()) particles += child->GetComponent<TvParticle>() != nullptr;
    EXPECT_EQ(particles, 1) << "the first step bursts";
}

TEST_F(TvActionScriptParticleTest, AnEncounterEmitterGoesIntoTheStartRegistryAndATakenLabelIsReplaced) {
    // The line at 10 keeps the section running: a section with nothing to play ends in its first
    // walk, and "ENCOUNT" would no longer be the current action when the emitters are made.
    TvActionScript& player = Player("[ENCOUNT]\n10 self play_se a\n");
    player.LoadAction("ENCOUNT");
    player.CreateParticle("Still", "sparks");
    engine::Object* second = player.CreateParticle("Still", "sparks");
    ASSERT_NE(second, nullptr);
    // The label follows the message without a space. One match for two calls shows that only the
    // second, which finds the label taken, is logged; the new emitter then takes the entry in both
    // registries.
    EXPECT_EQ(Logged("error: add prefabsparks"), 1);
    EXPECT_EQ(player.GetObjInDict("sparks"), second);
    EXPECT_EQ(player.StartDict().at("sparks").Get(), second);
}

struct BadEmitterCase {
    std::string name;
    std::string file;
    std::string error;
};

class TvActionScriptBadEmitter : public TvActionScriptParticleTest, public testing::WithParamInterface<BadEmitterCase> {};

TEST_P(TvActionScriptBadEmitter, TheCreatingCallRegistersNothingAndTheEmitterGoes) {
    const BadEmitterCase& c = GetParam();
    TvActionScript& player = Player("[A]\n");
    player.LoadAction("A");
    EXPECT_EQ(player.CreateParticle(c.file, "sparks"), nullptr);
    EXPECT_EQ(Logged(c.error), 1) << logged;
    EXPECT_EQ(player.GetObjInDict("sparks"), nullptr);
    EXPECT_TRUE(player.ObjectDict().empty());
    // An emitter bursts in its first step, so one left alive would have added particles by now.
    test.Step(2);
    EXPECT_EQ(effectRoot->ChildCount(), 0U) << "no emitter is left behind, and none burst";
}

INSTANTIATE_TEST_SUITE_P(
    Files, TvActionScriptBadEmitter,
    testing::Values(BadEmitterCase{"ARequiredKeyMissing", "Missing", "emitter file \"Missing\": the key \"ParticleMaterial\" is missing"},
                    BadEmitterCase{"ARequiredKeyOnTwoLines", "Twice", "emitter file \"Twice\": the key \"EmitterType\" stands on 2 lines"},
                    BadEmitterCase{"AKeyWithoutSign", "NoSign", "emitter file \"NoSign\": the key \"Gravity\" has no \"=\""},
                    BadEmitterCase{"AValueThatDoesNotParse", "Unread", "emitter file \"Unread\": the key \"EmitterProductCountMin\" is not"},
                    BadEmitterCase{"NoSuchFile", "Absent", "emitter file \"Absent\": no text"}),
    [](const testing::TestParamInfo<BadEmitterCase>& info) { return info.param.name; });

TEST_F(TvActionScriptParticleTest, WithoutEffectRootNothingIsMade) {
    // The root has to be gone before CreateParticle looks for it, with no step between, hence
    // DestroyImmediate.
    test.runtime.DestroyImmediate(*effectRoot);
    effectRoot = nullptr;
    TvActionScript& player = Player("[A]\n");
    EXPECT_EQ(player.CreateParticle("Still", "sparks"), nullptr);
    EXPECT_EQ(Logged("no \"EffectRoot\" for the emitter Still, sparks not made"), 1) << logged;
    EXPECT_EQ(player.GetObjInDict("sparks"), nullptr);
    EXPECT_EQ(test.runtime.Find("TvEmitter"), nullptr);
}

TEST_F(TvActionScriptParticleTest, ColourWordsOnAnEmitterSetTheStartColourOrTheEndColourByRate) {
    TvActionScript& player = Player("[A]\n0 sparks colorTo 1 0 0 0\n0 sparks colorAddTo 0 0 1 0.5\n"
                                    "0.125 sparks colorTo 0 1 0 0.25\n");
    player.LoadAction("A");
    // LoadAction has already walked the two lines at 0, before "sparks" exists. Their events run
    // in the step below and find the emitter by then, so it is enough to create it before that
    // step.
    ASSERT_NE(player.CreateParticle("Still", "sparks"), nullptr) << logged;
    test.Step();
    const ParticleEmitterData& data = *player.GetObjInDict("sparks")->GetComponent<TvEmitter>()->Data();
    // The fourth number is the rate. With 0, as in "1 0 0 0", colorTo sets the start colour; with
    // 0.5 or 0.25 the colour becomes an end colour and the number is kept as its rate. Alpha is 1
    // each time.
    EXPECT_EQ(data.StartColor, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(data.EndAddive, (engine::Color{0, 0, 1, 1}));
    EXPECT_EQ(data.ColorAddToEndRate, 0.5f);
    test.Step();
    // The line at 0.125 plays in this second step; its rate above 0 leaves the start colour from
    // the first line as it was.
    EXPECT_EQ(data.StartColor, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(data.EndColor, (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(data.ColorToEndRate, 0.25f);
}

}  // namespace
