/*
 * Checks how AssetBundleCache finds pictures by id and puts them on an Image, together with the
 * mask texture that supplies their transparency. The fixture first loads the default material,
 * from which an image gets its own copy. Full pictures come from a bundle per character or stone,
 * which is lent to a borrower, while thumbnails come from a shared set that has to finish loading
 * over several frames. Missing pictures leave the image as it was and are logged once.
 */
#include "content/AssetBundleCache.h"

#include "BundleCacheFixture.h"
#include "content/Thum256x256TextureResource.h"
#include "engine/Asset.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "engine/RectTransform.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Declares _AlphaTex without a texture, so GetTexture gives null until a mask has been set.
constexpr const char* AlphaMaterial = R"({"shader": "UI/AlphaMask", "properties": {"_AlphaTex": 0}})";
// Two sprites side by side on one sheet, the second beginning at x = 2. The first has an
// off-centre pivot with unequal parts, so a default or swapped pivot would be noticed. Both parts
// are exact in binary floating point, which allows comparing with ==.
constexpr const char* TwoSprites = R"({"sprites": [{"name": "c10001", "rect": [0, 0, 2, 2], "pivot": [0.25, 0.75]},
                                                   {"name": "i00003", "rect": [2, 0, 2, 2]}]})";

struct AssetBundleCachePicturesTest : BundleCacheFixture {
    void SetUp() override {
        // The base fixture must be set up before a bundle can be written and loaded through it.
        BundleCacheFixture::SetUp();
        WriteBuiltin("Download/Other/Pack_Material", {Text("DefaultUIMaterial_AndAlpha.mat", AlphaMaterial)});
        ASSERT_TRUE(AssetBundleCache::LoadAssetBundle("Download/Other/Pack_Material"));
    }
    // The shared original held by the cache, used to show that images receive copies and leave it
    // untouched.
    std::shared_ptr<engine::Material> DefaultMaterial() const {
        return AssetBundleCache::GetMaterial("Download/Other/Pack_Material/DefaultUIMaterial_AndAlpha.mat");
    }
    engine::Image& NewImage() {
        engine::Object& object = runtime.Create("Picture");
        object.AddComponent<engine::RectTransform>();
        return object.AddComponent<engine::Image>();
    }
    /// The shared thumbnail set with one sheet holding c10001 and i00003, and their masks.
    void LoadThumbnailSet() {
        // Pictures and masks use the same sprite table, so an id finds its mask at the same place
        // on the second sheet.
        WriteBuiltin("Download/Character/Pack_Thum256x256",
                     {File("all_0.png", Png(), TwoSprites), File("all_alpha_0.png", Png(), TwoSprites)});
        auto& set = runtime.Create("Thumbnails").AddComponent<Thum256x256TextureResource>();
        set.Setup();
        // Loading moves forward only when the runtime steps. Ten frames are the limit, so a set
        // that never finishes fails the check below and does not hang the test.
        for (int frame = 0; frame < 10 && !set.IsLoadEnd(); ++frame) runtime.Step();
        ASSERT_TRUE(set.IsLoadEnd());
    }

    TestBorrower borrower;
};

struct PathCase {
    const char* id;
    const char* path;
};

void PrintTo(const PathCase& c, std::ostream* out) { *out << '"' << c.id << '"'; }

struct AssetBundleCacheResourcePath : AssetBundleCachePicturesTest, testing::WithParamInterface<PathCase> {};

TEST_P(AssetBundleCacheResourcePath, TheIdsBeginningChoosesTheArea) {
    EXPECT_EQ(AssetBundleCache::GetAssetBundlePathByResourceId(GetParam().id), GetParam().path);
    // An unknown beginning leaves the area empty, which shows as a double slash: x1 gives
    // Download//Pack_x1. The expected path therefore also tells whether a log entry is due.
    const bool known = std::string(GetParam().path).find("//") == std::string::npos;
    EXPECT_EQ(Logged("Unexpected Resouce ID: " + std::string(GetParam().id)), known ? 0 : 1);
}

// One letter is not enough to choose the area: eq00104 and el00003 both begin with e but lead to
// Equipment and ElementStone.
INSTANTIATE_TEST_SUITE_P(Ids, AssetBundleCacheResourcePath,
                         testing::Values(PathCase{"eq00104", "Download/Equipment/Pack_eq00104"},
                                         PathCase{"ma00003", "Download/Material/Pack_ma00003"},
                                         PathCase{"c10001", "Download/Character/Pack_c10001"},
                                         PathCase{"el00003", "Download/ElementStone/Pack_el00003"},
                                         PathCase{"i00010", "Download/Item/Pack_i00010"},
                                         PathCase{"x1", "Download//Pack_x1"}),
                         [](const auto& info) { return std::string(info.param.id); });

TEST_F(AssetBundleCachePicturesTest, AFormationIconIsNamedByItsCellsInAscendingOrder) {
    WriteBuiltin("Download/UiScene/Pack_Common", {File("Formation/3_5_7.png", Png())});
    ASSERT_TRUE(AssetBundleCache::LoadAssetBundle("Download/UiScene/Pack_Common"));
    // The cells are sorted before the name is built: 7, 3, 5 gives 3_5_7. The next call gives
    // 3_4_7, for which there is no file.
    EXPECT_TRUE(AssetBundleCache::GetFormationIcon(7, 3, 5));
    EXPECT_FALSE(AssetBundleCache::GetFormationIcon(7, 3, 4));
}

TEST_F(AssetBundleCachePicturesTest, AnEventListItemLendsTheEventBundleToTheBorrower) {
    WriteBuiltin("Download/Event/Pack_ev00012", {File("list_item_422x124.png", Png()), Text("Board.prefab", R"({"name": "Board"})")});
    EXPECT_TRUE(AssetBundleCache::GetEventListItem422x124(12, borrower));
    // The newest record is at the back, and it pairs the borrower's address with the bundle path
    // built from the number: 12 gives Pack_ev00012.
    EXPECT_EQ(AssetBundleCache::BorrowerList().back(), (AssetBundleBorrowerInfo{&borrower, "Download/Event/Pack_ev00012"}));
    engine::Object* board = AssetBundleCache::GetEventBoard(12, borrower);
    ASSERT_TRUE(board);
    EXPECT_EQ(board->Name(), "Board(Clone)");
    EXPECT_EQ(AssetBundleCache::GetEventListItem422x124(13, borrower), nullptr);
    EXPECT_EQ(Logged("AssetBundle Load Failed: Download/Event/Pack_ev00013"), 1);
}

TEST_F(AssetBundleCachePicturesTest, AStandingPictureGetsItsMaskOnTheImagesOwnMaterialCopy) {
    WriteBuiltin("Download/Character/Pack_c10001", {File("Image/standing.png", Png()), File("Image/standing_alpha.png", Png())});
    engine::Image& image = NewImage();
    AssetBundleCache::SetStanding(image, "c10001", borrower);
    EXPECT_EQ(image.GetSprite(), AssetBundleCache::GetSprite("Download/Character/Pack_c10001/Image/standing.png"));
    ASSERT_TRUE(image.GetMaterial());
    // Writing the mask into the shared material would show it on every other image that uses that
    // material, so the image must hold a different object.
    EXPECT_NE(image.GetMaterial(), DefaultMaterial());
    EXPECT_EQ(image.GetMaterial()->GetTexture("_AlphaTex"),
              AssetBundleCache::GetSprite("Download/Character/Pack_c10001/Image/standing_alpha.png")->texture);
    EXPECT_EQ(DefaultMaterial()->GetTexture("_AlphaTex"), nullptr);
}

TEST_F(AssetBundleCachePicturesTest, ABustUpWithoutMaskKeepsTheAlphaTexture) {
    WriteBuiltin("Download/ElementStone/Pack_el00003", {File("Image/thum_bustup.png", Png())});
    engine::Image& image = NewImage();
    AssetBundleCache::SetBustUp(image, 3, borrower);
    EXPECT_TRUE(image.GetSprite());
    ASSERT_TRUE(image.GetMaterial());
    // The picture is still shown and the material still assigned; only the texture slot stays
    // empty.
    EXPECT_EQ(image.GetMaterial()->GetTexture("_AlphaTex"), nullptr);
}

struct ThumMaterialCase {
    const char* name;
    ThumSource source;
    const char* resourceId;
    // True when the material already on the image must survive the call; false when it has to be
    // replaced.
    bool keepsMaterial;
};

void PrintTo(const ThumMaterialCase& c, std::ostream* out) { *out << '"' << c.name << '"'; }

struct AssetBundleCacheThumMaterial : AssetBundleCachePicturesTest, testing::WithParamInterface<ThumMaterialCase> {};

TEST_P(AssetBundleCacheThumMaterial, AMaskMaterialIsKeptOnlyForCharacters) {
    LoadThumbnailSet();
    engine::Image& image = NewImage();
    auto mask = std::make_shared<engine::Material>("UI/CharaAlphaMask");
    mask->SetName("CharaAlphaMask_1");
    // Set before the thumbnail, since the question is what the call does with a material it finds
    // in place.
    image.SetMaterial(mask);
    AssetBundleCache::SetThumSprite256x256(image, GetParam().source, GetParam().resourceId);
    // Compares object identity, so a copy with the same shader and name would not count as kept.
    EXPECT_EQ(image.GetMaterial() == mask, GetParam().keepsMaterial);
    EXPECT_EQ(image.GetSprite(), AssetBundleCache::GetThumSprite256x256(GetParam().resourceId));
}

// A plain resource id is treated like a character here because c10001 names one; the item's
// material is replaced.
INSTANTIATE_TEST_SUITE_P(Sources, AssetBundleCacheThumMaterial,
                         testing::Values(ThumMaterialCase{"Character", ThumSource::Character, "c10001", true},
                                         ThumMaterialCase{"ResourceId", ThumSource::ResourceId, "c10001", true},
                                         ThumMaterialCase{"Item", ThumSource::Item, "i00003", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AssetBundleCachePicturesTest, AThumbnailTakesTheSpritesSizeAndPivot) {
    LoadThumbnailSet();
    engine::Image& image = NewImage();
    AssetBundleCache::SetThumSprite256x256(image, ThumSource::Character, "c10001");
    const auto* rect = image.GetObject().GetComponent<engine::RectTransform>();
    // These are the values from TwoSprites, carried over to the object's RectTransform.
    EXPECT_EQ(rect->Pivot(), (engine::Vector2{0.25f, 0.75f}));
    // The suffix shows that the image holds a copy of the default material and not the shared one.
    EXPECT_EQ(image.GetMaterial()->Name(), "DefaultUIMaterial_AndAlpha(Clone)");
    EXPECT_EQ(image.GetMaterial()->GetTexture("_AlphaTex"), AssetBundleCache::GetThumSprite256x256Alpha("c10001")->texture);
}

TEST_F(AssetBundleCachePicturesTest, AnIdMissingFromTheThumbnailSetLeavesTheImage) {
    LoadThumbnailSet();
    engine::Image& image = NewImage();
    AssetBundleCache::SetThumSprite256x256(image, "c99999");
    EXPECT_EQ(image.GetSprite(), nullptr);
    // The odd spelling belongs to the logged message and has to match it exactly.
    EXPECT_EQ(Logged("not fonund c99999"), 1);
    // A fresh image with the same id adds no second entry: the log remembers the picture that is
    // missing, not the image that asked.
    AssetBundleCache::SetThumSprite256x256(NewImage(), "c99999");
    EXPECT_EQ(Logged("not fonund c99999"), 1) << "once per picture";
}

TEST_F(AssetBundleCachePicturesTest, AStandingPictureMissingFromItsBundleIsLoggedOnceByName) {
    // The bundle itself must load, so it gets some other picture; only standing.png is absent. The
    // log entry then names the kind of picture together with the id.
    WriteBuiltin("Download/Character/Pack_c10001", {File("Image/face.png", Png())});
    engine::Image& image = NewImage();
    AssetBundleCache::SetStanding(image, "c10001", borrower);
    AssetBundleCache::SetStanding(NewImage(), "c10001", borrower);
    EXPECT_EQ(image.GetSprite(), nullptr);
    EXPECT_EQ(Logged("not fonund standing c10001"), 1);
}

}  // namespace
