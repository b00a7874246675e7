/*
 * Checks the synchronous side of AssetBundleCache: which file a bundle is read from, how long it
 * stays loaded and how its assets are looked up. The cache is reached through static functions and
 * keeps loaded bundles, borrower records and decoded assets separately, so a test often changes
 * one and looks at another. Bundles are loaded before their assets are asked for, except where
 * refusing that is the point. The flow.passed switch decides whether downloaded files count, and
 * tests flip it between calls to see what is read anew.
 */
#include "content/AssetBundleCache.h"

#include "BundleCacheFixture.h"
#include "engine/Animator.h"
#include "engine/Asset.h"
#include "engine/Material.h"
#include "engine/ParticleEmitter.h"
#include "engine/RectTransform.h"
#include "engine/ViewTemplate.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

constexpr const char* PopupBundle = "Download/UiPopup/Pack_Test";

struct AssetBundleCacheTest : BundleCacheFixture {
    // The placeholder makes a missing text show up in the failed comparison and avoids reading
    // through a null pointer.
    static std::string TextOf(const std::string& path) {
        const auto text = AssetBundleCache::GetTextAsset(path);
        return text ? text->bytes : std::string("<none>");
    }
};

struct MissingCase {
    const char* name;
    const char* path;
    // When true, a file is put where the built-in copy is expected, but its content is no bundle.
    bool builtinIsGarbage;
};

void PrintTo(const MissingCase& c, std::ostream* out) { *out << '"' << c.name << '"'; }

struct AssetBundleCacheMissing : AssetBundleCacheTest, testing::WithParamInterface<MissingCase> {};

TEST_P(AssetBundleCacheMissing, FailsWithTheLoadFailedMessageAndLeavesTheMapUnchanged) {
    const MissingCase& param = GetParam();
    // substr(9) cuts off "Download/", which is nine characters long. Download/UiPopup/Pack_Broken
    // thus becomes BuildInAndroid/UiPopup/Pack_Broken.assetbundle.
    if (param.builtinIsGarbage)
        WriteFile(folder.Path() / "builtin/BuildInAndroid" / (std::string(param.path).substr(9) + ".assetbundle"),
                  "not a bundle");
    const auto loaded = AssetBundleCache::LoadAssetBundle(param.path);
    ASSERT_FALSE(loaded);
    // An absent file and a damaged one give the same message, so callers cannot tell them apart by
    // the text.
    EXPECT_EQ(loaded.Error(), std::string("AssetBundle Load Failed: ") + param.path);
    EXPECT_FALSE(AssetBundleCache::IsLoaded(param.path));
}

INSTANTIATE_TEST_SUITE_P(
    Paths, AssetBundleCacheMissing,
    testing::Values(MissingCase{"NoFileNoCopy", "Download/UiPopup/Pack_X", false},
                    MissingCase{"CharacterWithoutCopy", "Download/Character/Pack_c99999", false},
                    MissingCase{"CopyThatIsNoBundle", "Download/UiPopup/Pack_Broken", true}),
    [](const auto& info) { return std::string(info.param.name); });

struct SourceCase {
    const char* name;
    // Whether the download step has passed by the time the bundle is loaded.
    bool passed;
    // Whether a downloaded file exists at all, regardless of the step.
    bool downloaded;
    const char* expected;
};

void PrintTo(const SourceCase& c, std::ostream* out) { *out << '"' << c.name << '"'; }

struct AssetBundleCacheSource : AssetBundleCacheTest, testing::WithParamInterface<SourceCase> {};

TEST_P(AssetBundleCacheSource, ReadsTheDownloadedFileOnlyOnceTheDownloadStepHasPassed) {
    // The built-in copy is present in every case, so a wrong choice shows as the wrong text and
    // not as a failed load.
    WriteBuiltin(PopupBundle, {Text("Which.bytes", "built-in")});
    if (GetParam().downloaded) WriteDownloaded(PopupBundle, 'a', {Text("Which.bytes", "downloaded")});
    flow.passed = GetParam().passed;
    ASSERT_TRUE(AssetBundleCache::LoadAssetBundle(PopupBundle));
    EXPECT_EQ(TextOf(std::string(PopupBundle) + "/Which.bytes"), GetParam().expected);
}

// The first two rows differ only in the step, and the last two only in the file: a downloaded copy
// is used when both are there, otherwise the built-in one.
INSTANTIATE_TEST_SUITE_P(Flow, AssetBundleCacheSource,
                         testing::Values(SourceCase{"BeforeTheStep", false, true, "built-in"},
                                         SourceCase{"AfterTheStep", true, true, "downloaded"},
                                         SourceCase{"AfterTheStepWithoutFile", true, false, "built-in"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AssetBundleCacheTest, ADownloadedFileThatIsNoBundleFailsInsteadOfFallingBack) {
    WriteBuiltin(PopupBundle, {Text("Which.bytes", "built-in")});
    // The file can be read but does not parse. The load then reports an error even though a good
    // built-in copy exists; the fallback is for downloads that are absent or unreadable.
    WriteDownloadedBytes(PopupBundle, 'b', "garbage");
    flow.passed = true;
    const auto loaded = AssetBundleCache::LoadAssetBundle(PopupBundle);
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.Error(), std::string("AssetBundle Load Failed: ") + PopupBundle);
}

TEST_F(AssetBundleCacheTest, AStoredHashThatIsNoCacheFileNameIsNeverRead) {
    WriteBuiltin(PopupBundle, {Text("Which.bytes", "built-in")});
    // A complete, loadable bundle, so following the stored name would show as the text "outside"
    // and not just as some failure.
    WriteFile(folder.Path() / "outside.bytes", Archive({Text("Which.bytes", "outside")}));
    // An edited store names a file outside the cache folder in an otherwise well-formed list.
    PlayerCaches::SetString(SaveResourceMetadata::SAVE_KEY,
                            R"({"contents":[{"id":1,"os":2,"type":18,"name":"Pack_Test.assetbundle.bytes",)"
                            R"("hash":"../outside.bytes","size":1,"version":1,"uri":"u"}]})");
    // Parses the stored list again, so it has to come after SetString. The row is dropped here,
    // and the later load behaves as if nothing had been downloaded.
    SaveResourceMetadata::Read();
    EXPECT_EQ(Logged("download bookkeeping: row 0 has no valid hash and is dropped"), 1);
    flow.passed = true;
    ASSERT_TRUE(AssetBundleCache::LoadAssetBundle(PopupBundle));
    EXPECT_EQ(TextOf(std::string(PopupBundle) + "/Which.bytes"), "built-in");
}

TEST_F(AssetBundleCacheTest, LoadingALoadedPathReadsNothing) {
    WriteBuiltin(PopupBundle, {Text("Which.bytes", "first")});
    ASSERT_TRUE(AssetBundleCache::LoadAssetBundle(PopupBundle));
    // The second load can succeed only if it does not go back to the files.
    std::filesystem::remove_all(folder.Path() / "builtin");
    EXPECT_TRUE(AssetBundleCache::LoadAssetBundle(PopupBundle));
    EXPECT_EQ(TextOf(std::string(PopupBundle) + "/Which.bytes"), "first");
}

TEST_F(AssetBundleCacheTest, ABundleStaysLoadedUntilItsLastBorrowerIsCollected) {
    WriteBuiltin(PopupBundle, {Text("A.bytes", "a")});
    TestBorrower first, second;
    ASSERT_TRUE(AssetBundleCache::LendAssetBundle(PopupBundle, first));
    ASSERT_TRUE(AssetBundleCache::LendAssetBundle(PopupBundle, second));
    // One record remains for the bundle, held by the second borrower, so it must not be unloaded
    // yet.
    AssetBundleCache::CollectAssetBundle(first);
    EXPECT_TRUE(AssetBundleCache::IsLoaded(PopupBundle));
    AssetBundleCache::CollectAssetBundle(second);
    EXPECT_FALSE(AssetBundleCache::IsLoaded(PopupBundle));
    AssetBundleCache::CollectAssetBundle(second);  // nothing left to collect
}

TEST_F(AssetBundleCacheTest, RegisteringTheSameBorrowerTwiceKeepsOneRecord) {
    TestBorrower borrower;
    // A record is the pair of path and borrower. Three registrations give two records: the
    // repeated pair counts once, and the same borrower with another path counts separately. No
    // bundle needs to be loaded for this.
    AssetBundleCache::RegisterBorrower(PopupBundle, &borrower);
    AssetBundleCache::RegisterBorrower(PopupBundle, &borrower);
    AssetBundleCache::RegisterBorrower("Download/UiPopup/Pack_Other", &borrower);
    EXPECT_EQ(AssetBundleCache::BorrowerList().size(), 2u);
}

TEST_F(AssetBundleCacheTest, ResidentsComeFromTheirCopiesAndNoCollectionUnloadsThem) {
    for (std::string_view resident : AssetBundleCache::ResidentPaths) WriteBuiltin(std::string(resident), {Text("A.bytes", "a")});
    ASSERT_TRUE(AssetBundleCache::LoadResidents());
    TestBorrower borrower;
    ASSERT_TRUE(AssetBundleCache::LendAssetBundle("Download/Other/Pack_Font", borrower));
    // This removes the only borrower, which would unload an ordinary bundle; residents are exempt.
    AssetBundleCache::CollectAssetBundle(borrower);
    for (std::string_view resident : AssetBundleCache::ResidentPaths)
        EXPECT_TRUE(AssetBundleCache::IsLoaded(std::string(resident))) << resident;
    // This sprite is provided by LoadResidents and needs no picture file: it is one pixel in size
    // with its pivot in the middle.
    const auto& sprite = AssetBundleCache::PrimitiveSprite();
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->rect, (engine::Rect{0, 0, 1, 1}));
    EXPECT_EQ(sprite->pivot, (engine::Vector2{0.5f, 0.5f}));
}

TEST_F(AssetBundleCacheTest, AMissingResidentIsReportedWhileTheOthersLoad) {
    // Only the font bundle is written, so the material bundle must be the one reported. One
    // failure neither stops the other residents nor keeps the primitive sprite from being made.
    WriteBuiltin("Download/Other/Pack_Font", {Text("A.bytes", "a")});
    const auto loaded = AssetBundleCache::LoadResidents();
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.Error(), "AssetBundle Load Failed: Download/Other/Pack_Material");
    EXPECT_TRUE(AssetBundleCache::IsLoaded("Download/Other/Pack_Font"));
    EXPECT_TRUE(AssetBundleCache::PrimitiveSprite());
}

TEST_F(AssetBundleCacheTest, ResidentsReadFromTheFilesTheyWouldBeReadFromNowAreNotReadAgain) {
    WriteBuiltin("Download/Other/Pack_Font", {Text("Which.bytes", "built-in")});
    WriteBuiltin("Download/Other/Pack_Material", {Text("Which.bytes", "built-in")});
    // Only the font has a downloaded file, so the step changes the source of one resident and
    // leaves the other alone.
    WriteDownloaded("Download/Other/Pack_Font", 'c', {Text("Which.bytes", "downloaded")});
    (void)AssetBundleCache::LoadResidents();
    // Asks for the loaded bundle that a key lies under. Comparing these results before and after a
    // reload shows whether the bundle was read again, which equal content would not show.
    const auto font = AssetBundleCache::GetAssetBundleCacheByAssetName("assets/resources/download/other/pack_font/which.bytes");
    const auto material = AssetBundleCache::GetAssetBundleCacheByAssetName("assets/resources/download/other/pack_material/which.bytes");
    ASSERT_TRUE(font && material);
    // From here on the font is due from its downloaded file, while the material is still due from
    // the built-in one.
    flow.passed = true;
    (void)AssetBundleCache::LoadResidents();
    const auto downloaded = AssetBundleCache::GetAssetBundleCacheByAssetName("assets/resources/download/other/pack_font/which.bytes");
    EXPECT_NE(downloaded, font) << "the downloaded copy replaces the built-in one";
    EXPECT_EQ(AssetBundleCache::GetAssetBundleCacheByAssetName("assets/resources/download/other/pack_material/which.bytes"), material)
        << "still the built-in copy: kept";
    (void)AssetBundleCache::LoadResidents();
    // Nothing has changed since the previous call, so even the replaced bundle is left in place.
    EXPECT_EQ(AssetBundleCache::GetAssetBundleCacheByAssetName("assets/resources/download/other/pack_font/which.bytes"), downloaded)
        << "the downloaded copy: kept";
}

TEST_F(AssetBundleCacheTest, ReloadingResidentsAfterTheDownloadStepTakesTheDownloadedFiles) {
    WriteBuiltin("Download/Other/Pack_Font", {Text("Which.bytes", "built-in")});
    WriteDownloaded("Download/Other/Pack_Font", 'c', {Text("Which.bytes", "downloaded")});
    (void)AssetBundleCache::LoadResidents();
    // Besides checking the text, this fetch puts it into the asset cache, which matters below.
    EXPECT_EQ(TextOf("Download/Other/Pack_Font/Which.bytes"), "built-in");
    flow.passed = true;
    (void)AssetBundleCache::LoadResidents();
    // A decoded asset is kept apart from its bundle. The text fetched earlier has to be cleared
    // for the next fetch to reach the new bundle.
    AssetBundleCache::ClearAssetCache();
    EXPECT_EQ(TextOf("Download/Other/Pack_Font/Which.bytes"), "downloaded");
}

TEST_F(AssetBundleCacheTest, ResidentsReadAheadLoadAsTheyWouldWithout) {
    for (std::string_view resident : AssetBundleCache::ResidentPaths)
        WriteBuiltin(std::string(resident), {Text("Which.bytes", "built-in")});
    // Reading ahead is only a preparation: LoadResidents must still be called, and its result is
    // the same as without it.
    AssetBundleCache::ReadResidentsAhead();
    ASSERT_TRUE(AssetBundleCache::LoadResidents());
    for (std::string_view resident : AssetBundleCache::ResidentPaths)
        EXPECT_EQ(TextOf(std::string(resident) + "/Which.bytes"), "built-in") << resident;
}

TEST_F(AssetBundleCacheTest, AResidentReadAheadFromACopyNoLongerDueIsReadAgainFromTheDueFile) {
    WriteBuiltin("Download/Other/Pack_Font", {Text("Which.bytes", "built-in")});
    WriteDownloaded("Download/Other/Pack_Font", 'c', {Text("Which.bytes", "downloaded")});
    // At this moment the built-in copy is the one due, so that is what gets read ahead.
    AssetBundleCache::ReadResidentsAhead();
    // Flipping the switch between the two calls makes the data read ahead outdated. LoadResidents
    // has to compare its source with the file due now and drop it. No asset was fetched before, so
    // the asset cache needs no clearing here.
    flow.passed = true;
    (void)AssetBundleCache::LoadResidents();
    EXPECT_EQ(TextOf("Download/Other/Pack_Font/Which.bytes"), "downloaded");
}

TEST_F(AssetBundleCacheTest, AResidentThatCannotBeReadAheadFailsWithTheLoadsOwnMessage) {
    WriteBuiltin("Download/Other/Pack_Font", {Text("A.bytes", "a")});
    // The missing material bundle does not surface at this call; the error comes from
    // LoadResidents, worded as for a plain load.
    AssetBundleCache::ReadResidentsAhead();
    const auto loaded = AssetBundleCache::LoadResidents();
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.Error(), "AssetBundle Load Failed: Download/Other/Pack_Material");
    EXPECT_TRUE(AssetBundleCache::IsLoaded("Download/Other/Pack_Font"));
}

struct NotLentCase {
    const char* name;
    const char* path;
};

void PrintTo(const NotLentCase& c, std::ostream* out) { *out << '"' << c.name << '"'; }

struct AssetBundleCacheNotLent : AssetBundleCacheTest, testing::WithParamInterface<NotLentCase> {};

TEST_P(AssetBundleCacheNotLent, GetSpriteGivesNoneAndOneNotLoadedLineEachTime) {
    // A copy exists for one of the cases but is never loaded: GetSprite does not load bundles on
    // its own, so having a copy makes no difference.
    WriteBuiltin("Download/Character/Pack_c10001", {File("Image/face.png", Png())});
    const std::string key = AssetBundleCache::GetAssetNameByAssetPath(GetParam().path);
    for (int asked = 1; asked <= 3; ++asked) {
        EXPECT_EQ(AssetBundleCache::GetSprite(GetParam().path), nullptr);
        // The line break ties the match to the end of the key, so a longer key that begins the
        // same way is not counted. Unlike a picture missing from its bundle, this entry is written
        // for each request: after the third there are three.
        EXPECT_EQ(Logged("AssetBundle Not Loaded: " + key + "\n"), asked);
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, AssetBundleCacheNotLent,
                         testing::Values(NotLentCase{"WithACopy", "Download/Character/Pack_c10001/Image/face.png"},
                                         NotLentCase{"WithoutACopy", "Download/UiPopup/Pack_X/Image.png"},
                                         NotLentCase{"MixedCase", "Download/UiScene/Pack_Common/Formation/1_2_3.PNG"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AssetBundleCacheTest, AssetKeysAreLowerCaseSoPathsInAnyCaseShareOne) {
    // A key is the path in lower case with assets/resources/ in front.
    EXPECT_EQ(AssetBundleCache::GetAssetNameByAssetPath("Download/UiScene/Pack_Common/Formation/1_2_3.png"),
              "assets/resources/download/uiscene/pack_common/formation/1_2_3.png");
    WriteBuiltin("Download/UiScene/Pack_Common", {File("Formation/1_2_3.png", Png())});
    ASSERT_TRUE(AssetBundleCache::LoadAssetBundle("Download/UiScene/Pack_Common"));
    const auto sprite = AssetBundleCache::GetSprite("Download/UiScene/Pack_Common/Formation/1_2_3.png");
    ASSERT_TRUE(sprite);
    // Gives the very same object, so a different spelling does not lead to a second decoded copy.
    EXPECT_EQ(AssetBundleCache::GetSprite("DOWNLOAD/uiscene/Pack_COMMON/formation/1_2_3.PNG"), sprite);
    // The names listed are complete keys, not paths relative to the bundle.
    EXPECT_EQ(AssetBundleCache::GetBundleInNameArray("Download/UiScene/Pack_Common"),
              (std::vector<std::string>{"assets/resources/download/uiscene/pack_common/formation/1_2_3.png"}));
}

TEST_F(AssetBundleCacheTest, ASpriteFetchedBeforeAnUnloadStaysUntilTheAssetCacheIsCleared) {
    const std::string face = "Download/Character/Pack_c10001/Image/face.png";
    WriteBuiltin("Download/Character/Pack_c10001", {File("Image/face.png", Png())});
    ASSERT_TRUE(AssetBundleCache::LoadAssetBundle("Download/Character/Pack_c10001"));
    const auto sprite = AssetBundleCache::GetSprite(face);
    ASSERT_TRUE(sprite);
    // Unloading drops the bundle but not what was decoded from it.
    AssetBundleCache::UnloadAssetBundle("Download/Character/Pack_c10001");
    EXPECT_EQ(AssetBundleCache::GetSprite(face), sprite);
    AssetBundleCache::ClearAssetCache();
    // With the bundle unloaded and the cache empty, nothing is left to decode the sprite from.
    EXPECT_EQ(AssetBundleCache::GetSprite(face), nullptr);
}

TEST_F(AssetBundleCacheTest, RemovingABundleDropsOnlyItsOwnKeys) {
    // One bundle path is the beginning of the other as plain text. Matching without the slash that
    // follows would make removing Pack_c1 take the keys of Pack_c10 as well.
    WriteBuiltin("Download/Character/Pack_c1", {File("Image/face.png", Png())});
    WriteBuiltin("Download/Character/Pack_c10", {File("Image/face.png", Png())});
    ASSERT_TRUE(AssetBundleCache::LoadAssetBundle("Download/Character/Pack_c1"));
    ASSERT_TRUE(AssetBundleCache::LoadAssetBundle("Download/Character/Pack_c10"));
    ASSERT_TRUE(AssetBundleCache::GetSprite("Download/Character/Pack_c1/Image/face.png"));
    const auto kept = AssetBundleCache::GetSprite("Download/Character/Pack_c10/Image/face.png");
    // Goes further than UnloadAssetBundle: the decoded assets under the bundle's path leave the
    // cache too.
    AssetBundleCache::RemoveAssetBunde("Download/Character/Pack_c1");
    EXPECT_FALSE(AssetBundleCache::IsLoaded("Download/Character/Pack_c1"));
    EXPECT_FALSE(AssetBundleCache::IsCached(AssetBundleCache::GetAssetNameByAssetPath("Download/Character/Pack_c1/Image/face.png")));
    EXPECT_EQ(AssetBundleCache::GetSprite("Download/Character/Pack_c10/Image/face.png"), kept);
}

TEST_F(AssetBundleCacheTest, ScenarioTextOfABundleNotLoadedLeavesItNotLoaded) {
    // The text itself contains a comma and angle brackets and must come back unchanged.
    WriteBuiltin("Download/EpisodeMain/Pack_ep1", {Text("01/before_anabasis.bytes", "<bg=1>,hello")});
    EXPECT_EQ(AssetBundleCache::GetScenarioText("Download/EpisodeMain/Pack_ep1", "01/before_anabasis.bytes"),
              "<bg=1>,hello");
    // The bundle is read for this one request, leaving neither a loaded bundle nor a borrower
    // record that somebody would have to collect.
    EXPECT_FALSE(AssetBundleCache::IsLoaded("Download/EpisodeMain/Pack_ep1"));
    EXPECT_TRUE(AssetBundleCache::BorrowerList().empty());
    // A missing text is nullopt, which keeps it distinct from a text that is empty.
    EXPECT_EQ(AssetBundleCache::GetScenarioText("Download/EpisodeMain/Pack_ep1", "02/missing.bytes"), std::nullopt);
}

TEST_F(AssetBundleCacheTest, AnAssetCachedAsAnotherTypeIsNoneAndStaysCached) {
    WriteBuiltin(PopupBundle, {File("Picture.png", Png())});
    ASSERT_TRUE(AssetBundleCache::LoadAssetBundle(PopupBundle));
    const std::string picture = std::string(PopupBundle) + "/Picture.png";
    const auto sprite = AssetBundleCache::GetSprite(picture);
    ASSERT_TRUE(sprite);
    // The key already holds a sprite. Asking for another type gives null, without decoding again
    // or replacing the entry, as the next line confirms.
    EXPECT_EQ(AssetBundleCache::GetMaterial(picture), nullptr);
    EXPECT_EQ(AssetBundleCache::GetSprite(picture), sprite);
    // A picture without a sprite table counts as an atlas of one sprite.
    EXPECT_EQ(AssetBundleCache::GetAtlas(picture).size(), 1u);
}

TEST_F(AssetBundleCacheTest, ABundleOfKeyIsTheFirstLoadedOneWhosePathItLiesUnder) {
    WriteBuiltin(PopupBundle, {Text("A.bytes", "a")});
    ASSERT_TRUE(AssetBundleCache::LoadAssetBundle(PopupBundle));
    // Only the path decides: the bundle is found although it contains no Missing.png.
    EXPECT_TRUE(AssetBundleCache::GetAssetBundleCacheByAssetName(AssetBundleCache::GetAssetNameByAssetPath(
        std::string(PopupBundle) + "/Missing.png")));
    // Pack_Test2 begins with Pack_Test but does not lie under it, so the comparison has to respect
    // the folder boundary.
    EXPECT_FALSE(AssetBundleCache::GetAssetBundleCacheByAssetName(
        AssetBundleCache::GetAssetNameByAssetPath(std::string(PopupBundle) + "2/A.bytes")));
}

// Sparks is inactive and has an animated child. A walk that skipped inactive objects would miss
// both the particle box and the companion for Inner.
constexpr const char* AnimatedTemplate = R"({
  "name": "Effect",
  "components": [{"type": "Animator"}],
  "children": [
    {"name": "Sparks", "active": false, "components": [{"type": "ParticleEmitter", "fields": {"boxSize": [64, 32, 5]}}],
     "children": [{"name": "Inner", "components": [{"type": "Animator"}]}]}
  ]
})";

TEST_F(AssetBundleCacheTest, NewInstancesGetAnimatorCompanionsAndParticleBoxesFittedToTheCanvas) {
    std::vector<std::string> companions;
    // The callback is registered before the template is instantiated, as it runs while the new
    // instance is prepared.
    AssetBundleCache::UseAnimatorCompanion([&](engine::Object& object) { companions.push_back(object.Name()); });
    engine::Object& canvas = runtime.Create("SystemCanvas");
    // The particle box is fitted to this canvas, so the canvas and its size must exist before the
    // instance is made.
    canvas.AddComponent<engine::RectTransform>().SetSizeDelta({1136, 1280});
    WriteBuiltin(PopupBundle, {Text("Effect.prefab", AnimatedTemplate)});
    ASSERT_TRUE(AssetBundleCache::LoadAssetBundle(PopupBundle));
    engine::Object* instance = AssetBundleCache::GetInstantiatedTemplate(std::string(PopupBundle) + "/Effect.prefab");
    ASSERT_TRUE(instance);
    EXPECT_EQ(instance->Parent(), nullptr);
    // One call for each object with an Animator, parents before children. Sparks has none and is
    // therefore not listed.
    EXPECT_EQ(companions, (std::vector<std::string>{"Effect(Clone)", "Inner"}));
    // The argument includes inactive objects in the search; the emitter sits on one.
    const auto* emitter = instance->GetComponentInChildren<engine::ParticleEmitter>(true);
    ASSERT_TRUE(emitter);
    // With this canvas the width and height are halved, 64 to 32 and 32 to 16, while the depth
    // stays 5.
    EXPECT_EQ(emitter->BoxSize(), (engine::Vector3{32, 16, 5}));
    EXPECT_EQ(AssetBundleCache::GetInstantiatedTemplate(std::string(PopupBundle) + "/Missing.prefab"), nullptr);
}

// A view has to be a component to be added to the new object and borrowable to be recorded as the
// bundle's borrower.
struct TestView : engine::Component, IAssetBundleBorrowable {};

TEST_F(AssetBundleCacheTest, CreateViewAddsTheViewAndLendsItTheBundle) {
    WriteBuiltin(PopupBundle, {Text("Plain.prefab", R"({"name": "Plain"})")});
    engine::Object& parent = runtime.Create("Parent");
    // Nothing is loaded beforehand: CreateView loads the bundle, instantiates the template under
    // the parent and adds the view. The template name is relative to the bundle path.
    TestView* view = AssetBundleCache::CreateView<TestView>(PopupBundle, "Plain.prefab", &parent);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->GetObject().Parent(), &parent);
    ASSERT_EQ(AssetBundleCache::BorrowerList().size(), 1u);
    // The view itself is the borrower, so the bundle stays loaded until this view is collected.
    EXPECT_EQ(AssetBundleCache::BorrowerList().front(), (AssetBundleBorrowerInfo{view, PopupBundle}));
    // If the bundle cannot be loaded, no view is made and the caller gets null, so the result must
    // be checked before use.
    EXPECT_EQ(AssetBundleCache::CreateView<TestView>("Download/UiPopup/Pack_X", "Plain.prefab"), nullptr);
    EXPECT_EQ(Logged("AssetBundle Load Failed: Download/UiPopup/Pack_X"), 1);
}

}  // namespace
