/*
 * Opens packed bundles and checks what their assets turn into: textures, sprites, texts and
 * templates that can be built into objects. The fixture packs Pack_Fixture, and the tests load
 * from it by path and type, on the calling thread or on a worker. Loaded assets are shared
 * pointers, and comparing them shows that an entry is decoded once. Sprites and templates hold on
 * to what they refer to, which is why they go on working after Unload. The last test reads sample
 * bundles from a folder named by an environment variable.
 */
#include "engine/Bundle.h"

#include "engine/Animator.h"
#include "engine/Asset.h"
#include "engine/Button.h"
#include "engine/EngineComponents.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "engine/ViewTemplate.h"
#include "support/BundleFixtures.h"
#include "support/ProbeComponent.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using engine::Bundle;
using testing_support::FixtureFolder;
using testing_support::PackAndOpen;

struct BundleTest : testing::Test {
    // GoogleTest makes a new fixture object for each test, so unloading in one test does not reach
    // another. A member initializer cannot stop the test when packing or opening fails, so the
    // tests that use this bundle start with ASSERT_TRUE(bundle).
    std::shared_ptr<Bundle> bundle = PackAndOpen(FixtureFolder("Pack_Fixture"));
};

TEST_F(BundleTest, ListsEveryFileOfTheFolderByItsPath) {
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->AssetNames(), (std::vector<std::string>{"Data.bytes", "Item.prefab", "Notes.txt",
                                                              "Sprites/Atlas.png", "Sprites/Single.png", "Table.dat",
                                                              "View.prefab"}));
    EXPECT_TRUE(bundle->Contains("Sprites/Atlas.png"));
    EXPECT_FALSE(bundle->Contains("manifest.json"));
    EXPECT_FALSE(bundle->Contains("sprites/atlas.png"));
}

TEST_F(BundleTest, DecodesAnAtlasIntoItsSpritesAndTexture) {
    ASSERT_TRUE(bundle);
    auto texture = bundle->Load<engine::Texture>("Sprites/Atlas.png");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Name(), "Atlas");
    ASSERT_EQ(texture->width, 8);
    ASSERT_EQ(texture->height, 4);
    // Four bytes make a pixel, in the order red, green, blue, alpha, so 8 by 4 pixels give 128
    // bytes. The first pixel is opaque red and the last opaque blue, so swapped channels would
    // show.
    EXPECT_EQ(std::vector<std::uint8_t>(texture->rgba.begin(), texture->rgba.begin() + 4),
              (std::vector<std::uint8_t>{255, 0, 0, 255}));
    EXPECT_EQ(std::vector<std::uint8_t>(texture->rgba.end() - 4, texture->rgba.end()),
              (std::vector<std::uint8_t>{0, 0, 255, 255}));

    auto sprites = bundle->LoadWithSubAssets<engine::Sprite>("Sprites/Atlas.png");
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[0]->Name(), "Red");
    EXPECT_EQ(sprites[1]->Name(), "Blue");
    EXPECT_EQ(sprites[1]->rect, (engine::Rect{4, 0, 4, 4}));
    EXPECT_EQ(sprites[1]->pivot, (engine::Vector2{0, 1}));
    EXPECT_EQ(sprites[0]->pivot, (engine::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(sprites[1]->pixelsPerUnit, 50);
    EXPECT_EQ(sprites[0]->texture, texture);
    // When a file holds several sprites, Load gives the first one that LoadWithSubAssets lists.
    EXPECT_EQ(bundle->Load<engine::Sprite>("Sprites/Atlas.png"), sprites[0]);
}

TEST_F(BundleTest, APictureWithoutSpriteSettingsIsOneSpriteOverTheWholePicture) {
    ASSERT_TRUE(bundle);
    auto sprite = bundle->Load<engine::Sprite>("Sprites/Single.png");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Name(), "Single");
    // With no sprite settings the rect covers all 2 by 2 pixels, the name comes from the file and
    // the scale is 100 pixels per unit.
    EXPECT_EQ(sprite->rect, (engine::Rect{0, 0, 2, 2}));
    EXPECT_EQ(sprite->pixelsPerUnit, 100);
}

TEST_F(BundleTest, LoadsTextsAndBytesAsTextAssetsByExtensionOrByTheKindTheManifestNames) {
    ASSERT_TRUE(bundle);
    auto notes = bundle->Load<engine::TextAsset>("Notes.txt");
    ASSERT_TRUE(notes);
    EXPECT_EQ(notes->Name(), "Notes");
    EXPECT_EQ(notes->bytes, "こんにちは、世界\n");
    auto data = bundle->Load<engine::TextAsset>("Data.bytes");
    ASSERT_TRUE(data);
    // The literal is split because a hex escape runs on over hex digits, and the b of binary would
    // be drawn into \x02. The length 10 counts 3 + 6 + 1 bytes and is needed because the first
    // byte is zero.
    EXPECT_EQ(data->bytes, std::string("\x00\x01\x02" "binary\xff", 10));
    auto table = bundle->Load<engine::TextAsset>("Table.dat");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->bytes, "id,name\n1,スライム\n");
}

TEST_F(BundleTest, AnswersNoneForMissingAssetsAndOtherTypes) {
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->Load<engine::TextAsset>("Missing.txt"), nullptr);
    EXPECT_EQ(bundle->Load<engine::Sprite>("Notes.txt"), nullptr);
    // Load gives null both for a missing asset and for one of another type; LoadAll carries an
    // error text that tells the reason.
    auto missing = bundle->LoadAll("Missing.txt");
    EXPECT_EQ(missing.Error(), "asset 'Missing.txt' is not in the bundle");
}

TEST_F(BundleTest, DecodesEachEntryOnce) {
    ASSERT_TRUE(bundle);
    // Equal pointers, not equal contents: the second Load has to hand out the object of the first.
    EXPECT_EQ(bundle->Load<engine::TextAsset>("Notes.txt"), bundle->Load<engine::TextAsset>("Notes.txt"));
    EXPECT_EQ(bundle->Load<engine::ViewTemplate>("View.prefab"), bundle->Load<engine::ViewTemplate>("View.prefab"));
}

TEST_F(BundleTest, UnloadKeepsTheAssetsAlreadyLoaded) {
    ASSERT_TRUE(bundle);
    auto sprite = bundle->Load<engine::Sprite>("Sprites/Single.png");
    auto view = bundle->Load<engine::ViewTemplate>("View.prefab");
    bundle->Unload();

    EXPECT_TRUE(bundle->Unloaded());
    EXPECT_TRUE(bundle->AssetNames().empty());
    EXPECT_EQ(bundle->Load<engine::Sprite>("Sprites/Single.png"), nullptr);
    // Notes.txt was in the bundle before, so the message must speak of the unloading and not of a
    // missing asset.
    EXPECT_EQ(bundle->LoadAll("Notes.txt").Error(), "asset 'Notes.txt': the bundle is unloaded");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->texture->width, 2);

    // The template resolved its references when it was loaded, so it still builds whole.
    std::vector<std::string> setUps;
    testing_support::TestRuntime test;
    testing_support::Probe::Register(test.runtime.Registry(), setUps);
    engine::Object& root = view->Instantiate(test.runtime);
    EXPECT_EQ(root.GetComponent<testing_support::Probe>()->sprite->Name(), "Blue");
}

TEST_F(BundleTest, LoadsOnAWorkerAndTheMainThreadSeesTheDoneFlag) {
    ASSERT_TRUE(bundle);
    auto request = bundle->LoadAsync<engine::ViewTemplate>("View.prefab");

    struct Waiter : engine::Component {
        bool done = false;
        // load comes by value, so the coroutine frame owns a handle while it is suspended. The
        // lambda can therefore refer to it for as long as the wait lasts.
        engine::Routine Wait(engine::AsyncLoad<std::shared_ptr<engine::ViewTemplate>> load) {
            co_await engine::WaitUntil{[&load] { return load.IsDone(); }};
            done = true;
        }
    };
    testing_support::TestRuntime test;
    auto& waiter = test.Create("Waiter").AddComponent<Waiter>();
    waiter.StartRoutine(waiter.Wait(request));
    // Waiting here makes the outcome certain: the routine finds IsDone true on the single Step
    // below. Without it the test would depend on how fast the worker is.
    request.Wait();
    EXPECT_TRUE(request.IsDone());
    test.Step();
    EXPECT_TRUE(waiter.done);
    ASSERT_TRUE(request.Get());
    EXPECT_EQ(request.Get(), bundle->Load<engine::ViewTemplate>("View.prefab"));
}

TEST_F(BundleTest, OpensFilesAtOnceAndOnAWorker) {
    testing_support::ScratchFolder scratch;
    const auto file = scratch.Path() / "Pack_Fixture.assetbundle";
    ASSERT_TRUE(pack::PackBundleFile(FixtureFolder("Pack_Fixture"), file)) << "packing failed";

    auto now = Bundle::FromFile(file);
    ASSERT_TRUE(now) << now.Error();
    EXPECT_TRUE(now.Value()->Contains("View.prefab"));

    // The loaded value is itself a bundle or an error, so two things are checked: that the load is
    // done, and then that the bundle opened.
    auto later = Bundle::FromFileAsync(file);
    later.Wait();
    ASSERT_TRUE(later.IsDone());
    ASSERT_TRUE(later.Get()) << later.Get().Error();
    EXPECT_EQ(later.Get().Value()->AssetNames(), now.Value()->AssetNames());

    auto missing = Bundle::FromFile(scratch.Path() / "Missing.assetbundle");
    EXPECT_EQ(missing.Error(), (scratch.Path() / "Missing.assetbundle").string() + ": cannot be read");
}

TEST_F(BundleTest, TemplatesReferringToEachOtherInACircleFailInsteadOfRecursing) {
    testing_support::ScratchFolder scratch;
    scratch.Write("Pack_Loop/manifest.json", "{}");
    scratch.Write("Pack_Loop/A.prefab", R"({"components": [{"type": "Probe", "fields": {"asset": {"asset": "B.prefab"}}}]})");
    // A needs B, and B needs A again. Following the references from A leads back to A, which is
    // reported by name, so no archive comes out.
    scratch.Write("Pack_Loop/B.prefab", R"({"components": [{"type": "Probe", "fields": {"asset": {"asset": "A.prefab"}}}]})");
    auto archive = pack::PackBundle(scratch.Path() / "Pack_Loop");
    ASSERT_FALSE(archive);
    EXPECT_NE(archive.Error().find("'A.prefab' refers to itself through its references"), std::string::npos)
        << archive.Error();
}

TEST_F(BundleTest, TheSampleBundlesHoldTheTitleViewAMaterialAndTheFont) {
    const char* bundles = std::getenv("CLIENT_SAMPLE_BUNDLES");
    // Without the variable the test is skipped, not failed, and no path is built from a null
    // pointer.
    if (!bundles) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
    auto bundle = Bundle::FromFile(std::filesystem::path(bundles) / "UiScene/Pack_Title.assetbundle");
    ASSERT_TRUE(bundle) << bundle.Error();
    auto title = bundle.Value()->Load<engine::ViewTemplate>("Title.prefab");
    ASSERT_TRUE(title);

    testing_support::TestRuntime test;
    engine::RegisterEngineComponents(test.runtime.Registry());
    std::vector<std::string> logged;
    // The sink is in place only around Instantiate and is replaced before logged goes away, since
    // the lambda refers to it. The single expected line also shows that no other component type of
    // the template was skipped.
    engine::SetLogSink([&](engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
    engine::Object& root = title->Instantiate(test.runtime);
    engine::SetLogSink({});
    // The title's view type belongs to the shell, which this test does not register.
    EXPECT_EQ(logged, std::vector<std::string>{"Title(Clone): unknown component type 'Title' skipped"});
    EXPECT_EQ(root.Name(), "Title(Clone)");
    ASSERT_NE(root.Find("Ref_Ver"), nullptr);
    EXPECT_NE(root.GetComponent<engine::Animator>(), nullptr);

    engine::Object* button = root.Find("Ref_Button_Support");
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->GetComponent<engine::Button>(), nullptr);
    EXPECT_EQ(button->GetComponent<engine::Button>()->TargetGraphic(), button->GetComponent<engine::Image>());
    EXPECT_EQ(root.Find("Ref_Button_Support/Ref_Text")->GetComponent<engine::Text>()->GetText(), "サポート");
    EXPECT_EQ(root.Find("Ref_TouchToStartObj/Ref_TouchToStart/Ref_TouchMessage")->GetComponent<engine::Text>()->GetText(),
              "画面をタッチしてください");
    auto atlas = bundle.Value()->LoadWithSubAssets<engine::Sprite>("Sprites/TitleAtlas.png");
    ASSERT_EQ(atlas.size(), 3u);
    // The same pointer as in the atlas: the template took its sprite from the bundle's decoded
    // entry and made no copy.
    EXPECT_EQ(root.Find("Ref_Logo")->GetComponent<engine::Image>()->GetSprite(), atlas[0]);
    EXPECT_EQ(atlas[0]->Name(), "Logo");

    auto materials = Bundle::FromFile(std::filesystem::path(bundles) / "Other/Pack_Material.assetbundle");
    ASSERT_TRUE(materials) << materials.Error();
    auto grayscale = materials.Value()->Load<engine::Material>("UI-Grayscale.mat");
    ASSERT_TRUE(grayscale);
    EXPECT_EQ(grayscale->Shader(), "UI/Grayscale");

    auto font = Bundle::FromFile(std::filesystem::path(bundles) / "Other/Pack_Font.assetbundle");
    ASSERT_TRUE(font) << font.Error();
    auto ipag = font.Value()->Load<engine::Font>("ipag.ttf");
    ASSERT_TRUE(ipag);
    // A lower bound is enough to tell a full font from a stub, and it leaves the exact file size
    // open.
    EXPECT_GT(ipag->data.size(), 1'000'000u);
}

}  // namespace
