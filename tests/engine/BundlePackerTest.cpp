/*
 * Packs folders into bundle archives and checks the bytes, the asset names and the errors that
 * come out. PackBundle turns one folder with a manifest.json into an archive, and PackTree walks a
 * tree and writes one file per such folder. Success is judged mainly by opening the result through
 * engine::Bundle, failure by a part of the error text. The rejected folders show that contents and
 * references are checked while packing, before a bundle is ever loaded.
 */
#include "pack/BundlePacker.h"

#include "engine/Asset.h"
#include "engine/Bundle.h"
#include "support/BundleFixtures.h"
#include "support/CaseNames.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <utility>
#include <vector>

namespace {

using testing_support::FixtureFolder;
using testing_support::ScratchFolder;

// Binary mode keeps the picture's bytes unchanged. A file that cannot be opened gives an empty
// string and no error here; the table calls this while its cases are being set up, so a wrong name
// shows only as a failing case.
std::string FixtureFile(const char* name) {
    std::ifstream in(FixtureFolder("Pack_Fixture") / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(BundlePacker, PacksTheSameFolderToTheSameBytes) {
    auto first = pack::PackBundle(FixtureFolder("Pack_Fixture"));
    auto second = pack::PackBundle(FixtureFolder("Pack_Fixture"));
    ASSERT_TRUE(first) << first.Error();
    EXPECT_EQ(first.Value(), second.Value());
}

TEST(BundlePacker, TakesTheBytesOfAFileTheManifestNamesOutsideTheFolder) {
    ScratchFolder scratch;
    // The explicit length of 8 is needed: the literal starts with a zero byte, and without the
    // length the string would be empty. The first four bytes are the TrueType signature, as OTTO
    // below is the one of OpenType.
    scratch.Write("elsewhere/big.ttf", std::string("\0\1\0\0font", 8));
    scratch.Write("Pack_Font/manifest.json",
                  R"({"assets": {"Fonts/Big.ttf": {"file": ")" + (scratch.Path() / "elsewhere/big.ttf").string() + R"("}}})");
    scratch.Write("Pack_Font/Near.ttf", std::string("OTTOnear"));
    scratch.Write("Pack_Font/.hidden/Skipped.txt", "not packed");
    auto bundle = testing_support::PackAndOpen(scratch.Path() / "Pack_Font");
    ASSERT_TRUE(bundle);
    // manifest.json and the .hidden folder leave no asset behind, and the file from elsewhere goes
    // by its manifest key, not by its own path.
    EXPECT_EQ(bundle->AssetNames(), (std::vector<std::string>{"Fonts/Big.ttf", "Near.ttf"}));
    auto font = bundle->Load<engine::Font>("Fonts/Big.ttf");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->data.size(), 8u);
}

TEST(BundlePacker, PacksATreeOfBundleFoldersAtTheirRelativePaths) {
    ScratchFolder scratch;
    scratch.CopyFixture("Pack_Fixture", "source/UiScene/Pack_Fixture");
    scratch.Write("source/Other/Pack_Texts/manifest.json", "{}");
    scratch.Write("source/Other/Pack_Texts/A.txt", "a");
    scratch.Write("source/Other/Pack_Texts/Empty.txt", "");
    // There is no manifest.json here, so this folder gives no archive and is passed over without
    // an error.
    scratch.Write("source/Other/NotABundle/B.txt", "b");
    auto written = pack::PackTree(scratch.Path() / "source", scratch.Path() / "out");
    ASSERT_TRUE(written) << written.Error();
    // The order is part of the check: Other comes before UiScene, although UiScene was created
    // first.
    EXPECT_EQ(written.Value(), (std::vector<std::filesystem::path>{scratch.Path() / "out/Other/Pack_Texts.assetbundle",
                                                                    scratch.Path() / "out/UiScene/Pack_Fixture.assetbundle"}));
    auto texts = engine::Bundle::FromFile(scratch.Path() / "out/Other/Pack_Texts.assetbundle");
    ASSERT_TRUE(texts) << texts.Error();
    EXPECT_EQ(texts.Value()->Load<engine::TextAsset>("A.txt")->bytes, "a");
    // An empty file is still an asset, so Load gives an object with no bytes and not null.
    ASSERT_TRUE(texts.Value()->Load<engine::TextAsset>("Empty.txt"));
    EXPECT_EQ(texts.Value()->Load<engine::TextAsset>("Empty.txt")->bytes, "");
}

struct BadFolder {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;
    const char* error;
};

void PrintTo(const BadFolder& value, std::ostream* out) { *out << value.what; }

class BundlePackerRejects : public testing::TestWithParam<BadFolder> {};

TEST_P(BundlePackerRejects, AFolderWithAClearError) {
    ScratchFolder scratch;
    // The folder exists only through these files, so a case lists manifest.json itself unless its
    // absence is the point.
    for (const auto& [name, bytes] : GetParam().files) scratch.Write("Pack_Bad/" + name, bytes);
    auto archive = pack::PackBundle(scratch.Path() / "Pack_Bad");
    ASSERT_FALSE(archive);
    EXPECT_THAT(archive.Error(), testing::HasSubstr(GetParam().error));
}

// A case is wrong in one spot, so that the expected check is the one that answers. Single.png is
// 2x2: a rect of 9 by 9 sticks out, while [0, 0, 1, 1] and [1, 1, 1, 1] both fit and leave only
// the repeated name to complain about. The messages for templates name object, component and
// field, as in View: Image.sprite.
INSTANTIATE_TEST_SUITE_P(
    Table, BundlePackerRejects,
    testing::Values(
        BadFolder{"no manifest", {{"A.txt", "a"}}, "manifest.json: cannot be read"},
        BadFolder{"manifest not JSON", {{"manifest.json", "{"}}, "manifest.json: not a JSON object"},
        BadFolder{"unknown manifest key", {{"manifest.json", R"({"asset": {}})"}}, "manifest.json: unknown key 'asset'"},
        BadFolder{"unknown extension", {{"manifest.json", "{}"}, {"Notes.doc", "x"}},
                  "asset 'Notes.doc': its extension has no kind; name one in manifest.json"},
        BadFolder{"unknown kind", {{"manifest.json", R"({"assets": {"A.txt": {"kind": "sound"}}})"}, {"A.txt", "a"}},
                  "asset 'A.txt': unknown kind 'sound'"},
        BadFolder{"listed but absent", {{"manifest.json", R"({"assets": {"Gone.png": {}}})"}},
                  "manifest.json: asset 'Gone.png': there is no such file and no 'file' names one"},
        BadFolder{"not a picture", {{"manifest.json", "{}"}, {"A.png", "GIF89a"}}, "asset 'A.png': not a PNG file"},
        BadFolder{"sprite outside its picture",
                  {{"manifest.json", R"({"assets": {"A.png": {"sprites": [{"name": "S", "rect": [0, 0, 9, 9]}]}}})"},
                   {"A.png", FixtureFile("Sprites/Single.png")}},
                  "asset 'A.png': sprite 'S': 'rect' does not lie inside the 2x2 texture"},
        BadFolder{"misspelt texture setting",
                  {{"manifest.json", R"({"assets": {"A.png": {"sprite": []}}})"}, {"A.png", FixtureFile("Sprites/Single.png")}},
                  "asset 'A.png': unknown texture setting 'sprite'"},
        BadFolder{"sprite twice",
                  {{"manifest.json", R"({"assets": {"A.png": {"sprites": [{"name": "S", "rect": [0, 0, 1, 1]},
                                                                         {"name": "S", "rect": [1, 1, 1, 1]}]}}})"},
                   {"A.png", FixtureFile("Sprites/Single.png")}},
                  "asset 'A.png': sprite 'S' is defined twice"},
        BadFolder{"template naming a missing asset",
                  {{"manifest.json", "{}"},
                   {"View.prefab", R"({"components": [{"type": "Image", "fields": {"sprite": {"asset": "Logo.png"}}}]})"}},
                  "View: Image.sprite: asset 'Logo.png' is not in the bundle"},
        BadFolder{"template naming a missing sprite",
                  {{"manifest.json", "{}"},
                   {"A.png", FixtureFile("Sprites/Single.png")},
                   {"View.prefab", R"({"components": [{"type": "Image", "fields": {"sprite": {"asset": "A.png", "sub": "B"}}}]})"}},
                  "View: Image.sprite: asset 'A.png' has no sub-asset 'B'"},
        BadFolder{"font that is no font", {{"manifest.json", "{}"}, {"A.ttf", "hello"}},
                  "asset 'A.ttf': not a TrueType or OpenType font"}),
    testing_support::NameFromWhat());

}  // namespace
