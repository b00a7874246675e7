#pragma once
// Emitters over the packed sample effect e00012: the character manager and its materials, the scene
// objects that parent particles, a seeded draw, and emitter files written into the particle bundle.

#include "EmitterFile.h"
#include "MotionFixture.h"
#include "engine/Random.h"
#include "script/CharacterManager.h"
#include "script/TvEmitter.h"
#include "script/TvParticle.h"

#include <string>
#include <utility>
#include <vector>

namespace script_test {

struct ParticleFixture : MotionFixture {
    static constexpr const char* ParticleBundle = "Download/Other/Pack_TvParticle";

    void SetUp() override {
        MotionFixture::SetUp();
        if (!std::getenv("CLIENT_SAMPLE_BUNDLES")) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
        CopyBuiltinTemplates();
        ASSERT_TRUE(UseParticleSamples());
        test.runtime.GetRandom().Seed(49);
        manager = &test.Create("CharacterManager").AddComponent<CharacterManager>();
        effectRoot = &test.Create("EffectRoot");
    }

    /// The particle bundle of these files (name without ".bytes", text), loaded anew.
    void WriteEmitterFiles(const std::vector<std::pair<std::string, std::string>>& files) const {
        std::vector<engine::BundleFile> entries;
        for (const auto& [name, text] : files) entries.push_back(Text(name + ".bytes", text));
        AssetBundleCache::RemoveAssetBunde(ParticleBundle);
        WriteBundle(ParticleBundle, std::move(entries));
        ASSERT_TRUE(AssetBundleCache::LoadAssetBundle(ParticleBundle));
    }
    /// An emitter at the position under the effect root, set up from the file "Test" with root as the
    /// particles' root (the effect root when nullptr).
    TvEmitter& MakeEmitter(const EmitterFile& file, engine::Vector3 position = {}, engine::Object* root = nullptr) {
        WriteEmitterFiles({{"Test", file.Text()}});
        engine::Object& object = test.Create("Emitter", effectRoot);
        object.SetLocalPosition(position);
        auto& emitter = object.AddComponent<TvEmitter>();
        const auto setup = emitter.Setup("Test", root ? root : effectRoot);
        EXPECT_TRUE(setup.Ok()) << setup.Error();
        return emitter;
    }
    /// The live particles under the parent, in child order.
    static std::vector<TvParticle*> ParticlesUnder(const engine::Object& parent) {
        std::vector<TvParticle*> particles;
        for (engine::Object* child : parent.Children())
            if (auto* particle = child->GetComponent<TvParticle>()) particles.push_back(particle);
        return particles;
    }
    std::vector<TvParticle*> Particles() const { return ParticlesUnder(*effectRoot); }

    CharacterManager* manager = nullptr;
    engine::Object* effectRoot = nullptr;
};

}  // namespace script_test
