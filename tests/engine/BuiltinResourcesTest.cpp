/*
 * Reads built-in resources from a folder on disk and checks how paths become files, assets and
 * references inside templates. The fixture writes a small tree into a scratch folder, and the
 * tests ask for it as raw bytes, as typed assets, and through a bundle whose options carry the
 * same BuiltinResources. Sprites are compared by pointer, so a reference in a template and a
 * direct Load have to give the same object. Component types are registered with the runtime before
 * a template is instantiated.
 */
#include "engine/BuiltinResources.h"

#include "engine/Asset.h"
#include "engine/Bundle.h"
#include "engine/EngineComponents.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ViewTemplate.h"
#include "support/BundleFixtures.h"
#include "support/ProbeComponent.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

using engine::BuiltinResources;
using testing_support::ScratchFolder;

struct BuiltinResourcesTest : testing::Test {
    void SetUp() override {
        scratch.Write("builtin/BuildInAndroid/Other/Pack_Font.assetbundle", "archive bytes");
        scratch.Write("builtin/Prefabs/Common/Dot.png", ReadFixture("Sprites/Single.png"));
        // The two fields reach the same picture in two ways: 'builtin' leaves the extension out,
        // 'asset' gives the full file name. One shared sprite is expected from both.
        scratch.Write("builtin/Prefabs/Common/Panel.prefab",
                      R"({"components": [{"type": "Probe", "fields": {"sprite": {"builtin": "Prefabs/Common/Dot"},
                                                                     "asset": {"asset": "Prefabs/Common/Dot.png"}}}]})");
        scratch.Write("builtin/Texts/Hello.txt", "hello");
        scratch.Write("outside.txt", "secret");
    }
    static std::string ReadFixture(const char* name) {
        std::ifstream in(testing_support::FixtureFolder("Pack_Fixture") / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // Must stay above resources, whose initializer uses its path. Both members are built before
    // SetUp writes the files, so the BuiltinResources is created before its folder has any
    // content.
    ScratchFolder scratch;
    std::shared_ptr<BuiltinResources> resources = std::make_shared<BuiltinResources>(scratch.Path() / "builtin");
};

TEST_F(BuiltinResourcesTest, ReadsBytesByPathWithOrWithoutTheExtension) {
    EXPECT_EQ(resources->ReadBytes("BuildInAndroid/Other/Pack_Font.assetbundle"), "archive bytes");
    EXPECT_EQ(resources->ReadBytes("Texts/Hello"), "hello");
    EXPECT_EQ(resources->ReadBytes("Texts/Hello.txt"), "hello");
    EXPECT_EQ(resources->ReadBytes("Texts/Missing"), std::nullopt);
    auto later = resources->ReadBytesAsync("Texts/Hello");
    later.Wait();
    EXPECT_EQ(later.Get(), "hello");
}

class BuiltinPathOutside : public testing::TestWithParam<const char*> {};

TEST_P(BuiltinPathOutside, NamesNoFile) {
    ScratchFolder scratch;
    scratch.Write("builtin/Texts/Hello.txt", "hello");
    scratch.Write("outside.txt", "secret");
    BuiltinResources resources(scratch.Path() / "builtin");
    // No candidate may come out of such a path. outside.txt exists on disk, so an empty answer
    // cannot be explained by the file being absent.
    EXPECT_TRUE(resources.Candidates(GetParam()).empty());
    EXPECT_EQ(resources.ReadBytes(GetParam()), std::nullopt);
}

// The last two would stay inside the folder, and ./Texts/Hello would even lead to an existing
// file, yet they are refused too: a path has to be in plain form, with no '.', '..', leading slash
// or empty part.
INSTANTIATE_TEST_SUITE_P(Paths, BuiltinPathOutside,
                         testing::Values("../outside.txt", "../outside", "Texts/../../outside.txt", "/etc/hostname",
                                         "", "Texts/", "./Texts/Hello"));

TEST_F(BuiltinResourcesTest, LoadsTemplatesWhoseReferencesNameOtherBuiltinResources) {
    testing_support::TestRuntime test;
    std::vector<std::string> setUps;
    testing_support::Probe::Register(test.runtime.Registry(), setUps);
    auto panel = resources->Load<engine::ViewTemplate>("Prefabs/Common/Panel");
    ASSERT_TRUE(panel);
    engine::Object& root = panel->Instantiate(test.runtime);
    EXPECT_EQ(root.Name(), "Panel(Clone)");
    auto* probe = root.GetComponent<testing_support::Probe>();
    ASSERT_TRUE(probe->sprite);
    EXPECT_EQ(probe->sprite, resources->Load<engine::Sprite>("Prefabs/Common/Dot"));
    EXPECT_EQ(probe->asset, probe->sprite);
    EXPECT_EQ(resources->Load<engine::Texture>("Prefabs/Common/Dot")->width, 2);
    EXPECT_EQ(resources->Load<engine::ViewTemplate>("Prefabs/Common/Dot"), nullptr);
}

TEST_F(BuiltinResourcesTest, BundleTemplatesResolveBuiltinReferencesThroughTheirOptions) {
    scratch.Write("Pack_Uses/manifest.json", "{}");
    scratch.Write("Pack_Uses/View.prefab",
                  R"({"components": [{"type": "Probe", "fields": {"sprite": {"builtin": "Prefabs/Common/Dot"},
                                                                 "asset": {"builtin": "Prefabs/Missing"}}}]})");
    auto bundle = testing_support::PackAndOpen(scratch.Path() / "Pack_Uses", {engine::AssetLoaders::Default(), resources});
    ASSERT_TRUE(bundle);
    std::vector<std::string> logged;
    // The sink catches only what Load logs, which shows that references are resolved while loading
    // and not while instantiating. It is replaced right after, because the lambda refers to the
    // local vector.
    engine::SetLogSink([&](engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
    auto view = bundle->Load<engine::ViewTemplate>("View.prefab");
    engine::SetLogSink({});
    ASSERT_TRUE(view);
    EXPECT_EQ(logged, std::vector<std::string>{"built-in resource 'Prefabs/Missing' not found"});

    testing_support::TestRuntime test;
    std::vector<std::string> setUps;
    testing_support::Probe::Register(test.runtime.Registry(), setUps);
    auto* probe = view->Instantiate(test.runtime).GetComponent<testing_support::Probe>();
    EXPECT_EQ(probe->sprite, resources->Load<engine::Sprite>("Prefabs/Common/Dot"));
    // The missing resource costs only its own field: the template still loads, and the sprite
    // beside it is set.
    EXPECT_EQ(probe->asset, nullptr);
}

TEST_F(BuiltinResourcesTest, TheShippedFadePanelBuilds) {
    BuiltinResources shipped(testing_support::SourceDir() / "data/builtin");
    auto panel = shipped.Load<engine::ViewTemplate>("Prefabs/Common/FadePanel");
    ASSERT_TRUE(panel);
    testing_support::TestRuntime test;
    engine::RegisterEngineComponents(test.runtime.Registry());
    EXPECT_EQ(panel->Instantiate(test.runtime).Name(), "FadePanel(Clone)");
}

}  // namespace
