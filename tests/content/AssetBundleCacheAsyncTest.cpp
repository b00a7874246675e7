/*
 * Runs the loading routines of AssetBundleCache step by step and checks what they leave behind.
 * Bundles are written to a temporary folder as built-in or downloaded copies, a routine is driven
 * to its end by RunToEnd, and the static cache is then asked what is loaded or cached. Two states
 * are kept apart throughout: a bundle being loaded, and a single asset being decoded and cached
 * under its key. The preload tests depend on that difference, because their pictures stay cached
 * after the bundle has gone.
 */
#include "content/AssetBundleCache.h"

#include "BundleCacheFixture.h"
#include "engine/Asset.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/ViewTemplate.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <thread>

namespace {

constexpr const char* Popup = "Download/UiPopup/Pack_Test";

/// Steps a routine until it ends, giving its worker threads the processor between steps; the
/// number of steps it took.
int RunToEnd(engine::Routine routine) {
    // A limit in real time rather than in steps, since the number of steps depends on how fast the
    // worker threads are. The steady clock is not moved by changes to the system time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Starts at 1 because the Advance call that returns false counts as a step too: true, true,
    // false gives 3, and a routine that ends at once gives 1.
    int steps = 1;
    for (; routine.Advance(); ++steps) {
        if (std::chrono::steady_clock::now() > deadline) {
            // ADD_FAILURE records the failure and carries on. The fatal assertions of GoogleTest
            // return without a value and so cannot be used in a function that returns int.
            ADD_FAILURE() << "the routine did not end";
            break;
        }
        std::this_thread::yield();
    }
    return steps;
}

struct AssetBundleCacheAsyncTest : BundleCacheFixture {
    static bool Cached(const std::string& path) {
        // The cache is indexed by key, not by path, so the path is converted first.
        return AssetBundleCache::IsCached(AssetBundleCache::GetAssetNameByAssetPath(path));
    }
};

TEST_F(AssetBundleCacheAsyncTest, LoadsTheBuiltinCopyOverFrames) {
    WriteBuiltin(Popup, {Text("Which.bytes", "built-in")});
    // Begins as a failure, so the check below passes only if the routine itself has written a
    // success.
    engine::Result<void> outcome = engine::Fail("not run");
    RunToEnd(AssetBundleCache::LoadAssetBundleAsync(Popup, &outcome));
    EXPECT_TRUE(outcome);
    ASSERT_TRUE(AssetBundleCache::IsLoaded(Popup));
    const auto text = AssetBundleCache::GetTextAsset(std::string(Popup) + "/Which.bytes");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->bytes, "built-in");
}

TEST_F(AssetBundleCacheAsyncTest, ReadsTheDownloadedFileOnceTheDownloadStepHasPassed) {
    WriteBuiltin(Popup, {Text("Which.bytes", "built-in")});
    WriteDownloaded(Popup, 'd', {Text("Which.bytes", "downloaded")});
    flow.passed = true;
    RunToEnd(AssetBundleCache::LoadAssetBundleAsync(Popup));
    const auto text = AssetBundleCache::GetTextAsset(std::string(Popup) + "/Which.bytes");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->bytes, "downloaded");
}

TEST_F(AssetBundleCacheAsyncTest, ADownloadedFileThatCannotBeReadLeavesTheBuiltinCopyToServe) {
    WriteBuiltin(Popup, {Text("Which.bytes", "built-in")});
    WriteDownloaded(Popup, 'd', {Text("Which.bytes", "downloaded")});
    // A download that cannot be read falls back to the built-in copy. One that can be read but is
    // no bundle is a different case and makes the load fail.
    MakeCacheFileUnreadable(HashOf('d'));
    flow.passed = true;
    engine::Result<void> outcome = engine::Fail("not run");
    RunToEnd(AssetBundleCache::LoadAssetBundleAsync(Popup, &outcome));
    EXPECT_TRUE(outcome) << outcome.Error();
    const auto text = AssetBundleCache::GetTextAsset(std::string(Popup) + "/Which.bytes");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->bytes, "built-in");
}

TEST_F(AssetBundleCacheAsyncTest, FailsWithTheLoadFailedMessageWithoutFileOrCopy) {
    engine::Result<void> outcome;
    RunToEnd(AssetBundleCache::LoadAssetBundleAsync("Download/UiPopup/Pack_X", &outcome));
    ASSERT_FALSE(outcome);
    EXPECT_EQ(outcome.Error(), "AssetBundle Load Failed: Download/UiPopup/Pack_X");
    EXPECT_EQ(Logged("AssetBundle Load Failed: Download/UiPopup/Pack_X"), 1);
    EXPECT_FALSE(AssetBundleCache::IsLoaded("Download/UiPopup/Pack_X"));
}

TEST_F(AssetBundleCacheAsyncTest, ALoadedPathEndsAtTheFirstStep) {
    WriteBuiltin(Popup, {Text("Which.bytes", "built-in")});
    ASSERT_TRUE(AssetBundleCache::LoadAssetBundle(Popup));
    // With the files gone, a routine that tried to read them again could not succeed. The single
    // step shows that the loaded path is noticed before any work is handed out.
    std::filesystem::remove_all(folder.Path() / "builtin");
    EXPECT_EQ(RunToEnd(AssetBundleCache::LoadAssetBundleAsync(Popup)), 1);
}

TEST_F(AssetBundleCacheAsyncTest, OneKeyOfABundleNotLoadedEndsSilently) {
    // Takes a finished key instead of a path. The bundle is not loaded, and the routine neither
    // loads it nor logs anything about that.
    RunToEnd(AssetBundleCache::LoadAssetByNameAsync<engine::Sprite>(
        AssetBundleCache::GetAssetNameByAssetPath("Download/UiPopup/Pack_X/A.png")));
    EXPECT_TRUE(logged.empty()) << logged;
}

TEST_F(AssetBundleCacheAsyncTest, OneKeyIsCachedAsTheFirstTypeThatAskedForIt) {
    WriteBuiltin(Popup, {File("A.png", Png())});
    ASSERT_TRUE(AssetBundleCache::LoadAssetBundle(Popup));
    // The path differs from the written name A.png in letter case only; both turn into the same
    // lower-case key.
    RunToEnd(AssetBundleCache::LoadAssetAsync<engine::Sprite>(std::string(Popup) + "/a.PNG"));
    EXPECT_TRUE(AssetBundleCache::GetSprite(std::string(Popup) + "/A.png"));
}

struct SelectionCase {
    const char* name;
    // Beginnings of paths inside the bundle, compared without regard to letter case; they need not
    // be whole folder names.
    std::vector<std::string> paths;
    // Must follow the order of the probe list in the test, because the two vectors are compared
    // element by element.
    std::vector<std::string> cached;
};

void PrintTo(const SelectionCase& c, std::ostream* out) { *out << '"' << c.name << '"'; }

struct AssetBundleCacheAsyncSelection : AssetBundleCacheAsyncTest, testing::WithParamInterface<SelectionCase> {};

TEST_P(AssetBundleCacheAsyncSelection, LoadsTheSelectedPicturesOfTheBundle) {
    // Image/notes.bytes lies in a folder that some cases select, yet no case expects it: a load
    // for sprites passes over files of another kind.
    WriteBuiltin(Popup, {File("Image/a.png", Png()), File("Image/b.png", Png()), File("Other/c.png", Png()),
                         Text("Image/notes.bytes", "n")});
    RunToEnd(AssetBundleCache::LoadSelectedAssetsInAssetBundleAsync<engine::Sprite>(Popup, GetParam().paths));
    std::vector<std::string> cached;
    for (const char* inside : {"Image/a.png", "Image/b.png", "Other/c.png", "Image/notes.bytes"})
        if (Cached(std::string(Popup) + "/" + inside)) cached.emplace_back(inside);
    EXPECT_EQ(cached, GetParam().cached);
}

// Image/a selects Image/a.png, and other/C selects Other/c.png. An empty list selects nothing; it
// does not stand for the whole bundle.
INSTANTIATE_TEST_SUITE_P(
    Paths, AssetBundleCacheAsyncSelection,
    testing::Values(SelectionCase{"OneFolder", {"Image"}, {"Image/a.png", "Image/b.png"}},
                    SelectionCase{"AnyLetterCase", {"other/C"}, {"Other/c.png"}},
                    SelectionCase{"OverlappingPathsTakeEachKeyOnce", {"Image/a", "Image"}, {"Image/a.png", "Image/b.png"}},
                    SelectionCase{"NothingListed", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AssetBundleCacheAsyncTest, AllAssetsOfATypeAreThoseWithItsExtension) {
    // Both texts are written in the same way, so only the extension can separate them: .bytes
    // belongs to TextAsset and .txt does not.
    WriteBuiltin(Popup, {File("Image/a.png", Png()), Text("Texts/a.bytes", "a"), Text("Texts/b.txt", "b")});
    RunToEnd(AssetBundleCache::LoadAllAssetsInAssetBundleAsync<engine::TextAsset>(Popup));
    EXPECT_TRUE(Cached(std::string(Popup) + "/Texts/a.bytes"));
    EXPECT_FALSE(Cached(std::string(Popup) + "/Texts/b.txt"));
    EXPECT_FALSE(Cached(std::string(Popup) + "/Image/a.png"));
}

TEST_F(AssetBundleCacheAsyncTest, ATypeWithoutExtensionSelectsEveryKey) {
    EXPECT_EQ(AssetBundleCache::GetExtension<engine::Font>(), "");
    EXPECT_EQ(AssetBundleCache::GetExtension<engine::ViewTemplate>(), ".prefab");
    WriteBuiltin(Popup, {File("Image/a.png", Png()), Text("Texts/b.txt", "b")});
    // A type that has no extension of its own does not narrow the selection, so the picture and
    // the .txt file are both cached.
    RunToEnd(AssetBundleCache::LoadAllAssetsInAssetBundleAsync<engine::Asset>(Popup));
    EXPECT_TRUE(Cached(std::string(Popup) + "/Image/a.png"));
    EXPECT_TRUE(Cached(std::string(Popup) + "/Texts/b.txt"));
}

TEST_F(AssetBundleCacheAsyncTest, TheTemplatesOfEveryBundleGivenAreDecodedAndABundleThatFailsIsLeftOut) {
    constexpr const char* Other = "Download/UiPopup/Pack_Other";
    WriteBuiltin(Popup, {Text("A.prefab", R"({"name": "A"})"), Text("Texts/a.bytes", "a")});
    WriteBuiltin(Other, {Text("Nested/B.prefab", R"({"name": "B"})")});
    // The missing bundle comes first on purpose: the two after it must still be loaded and
    // decoded. None of them is loaded beforehand, so the routine has to do that itself. Only the
    // .prefab entries are decoded.
    RunToEnd(AssetBundleCache::DecodeTemplatesAsync({"Download/UiPopup/Pack_Missing", Popup, Other}));
    EXPECT_TRUE(Cached(std::string(Popup) + "/A.prefab"));
    EXPECT_TRUE(Cached(std::string(Other) + "/Nested/B.prefab"));
    EXPECT_FALSE(Cached(std::string(Popup) + "/Texts/a.bytes"));
    EXPECT_EQ(Logged("AssetBundle Load Failed: Download/UiPopup/Pack_Missing"), 1);
}

TEST_F(AssetBundleCacheAsyncTest, APreloadedStandingIsTheOneSetLaterAndItsBundleIsLoadedOnlyMeanwhile) {
    constexpr const char* Standing = "Download/Character/Pack_c10001/Image/standing.png";
    WriteBuiltin("Download/Character/Pack_c10001", {File("Image/standing.png", Png()), File("Image/standing_alpha.png", Png())});
    RunToEnd(AssetBundleCache::PreloadStanding("c10001"));
    EXPECT_TRUE(Cached(Standing));
    EXPECT_TRUE(Cached("Download/Character/Pack_c10001/Image/standing_alpha.png"));
    EXPECT_FALSE(AssetBundleCache::IsLoaded("Download/Character/Pack_c10001")) << "loaded for the preload alone";
    // The bundle is no longer loaded here, so the sprite can come only from the asset cache.
    const auto preloaded = AssetBundleCache::GetSprite(Standing);
    engine::Object& object = runtime.Create("Picture");
    object.AddComponent<engine::RectTransform>();
    auto& image = object.AddComponent<engine::Image>();
    TestBorrower borrower;
    AssetBundleCache::SetStanding(image, "c10001", borrower);
    // Without this check, two null sprites would also compare equal in the next line.
    ASSERT_TRUE(preloaded);
    EXPECT_EQ(image.GetSprite(), preloaded) << "not decoded again";

    // The bundle now has a borrower, so the second preload finds it loaded and must not unload it
    // when it ends.
    ASSERT_TRUE(AssetBundleCache::LendAssetBundle("Download/Character/Pack_c10001", borrower));
    RunToEnd(AssetBundleCache::PreloadStanding("c10001"));
    EXPECT_TRUE(AssetBundleCache::IsLoaded("Download/Character/Pack_c10001")) << "a lent bundle stays";
}

TEST_F(AssetBundleCacheAsyncTest, APreloadedBustUpIsTheOneSetLaterAndItsBundleIsLoadedOnlyMeanwhile) {
    constexpr const char* Bundle = "Download/ElementStone/Pack_el00003";
    WriteBuiltin(Bundle, {File("Image/thum_bustup.png", Png()), File("Image/thum_bustup_alpha.png", Png())});
    // The number is padded to five digits to form the resource id: 3 gives el00003.
    RunToEnd(AssetBundleCache::PreloadBustUp(3));
    EXPECT_TRUE(Cached(std::string(Bundle) + "/Image/thum_bustup.png"));
    EXPECT_TRUE(Cached(std::string(Bundle) + "/Image/thum_bustup_alpha.png"));
    EXPECT_FALSE(AssetBundleCache::IsLoaded(Bundle)) << "loaded for the preload alone";
    const auto preloaded = AssetBundleCache::GetSprite(std::string(Bundle) + "/Image/thum_bustup.png");
    engine::Object& object = runtime.Create("Picture");
    object.AddComponent<engine::RectTransform>();
    auto& image = object.AddComponent<engine::Image>();
    TestBorrower borrower;
    AssetBundleCache::SetBustUp(image, 3, borrower);
    ASSERT_TRUE(preloaded);
    // Comparing pointers tells reuse from a second decode, which would give an equal picture in a
    // different object.
    EXPECT_EQ(image.GetSprite(), preloaded) << "not decoded again";
}

}  // namespace
