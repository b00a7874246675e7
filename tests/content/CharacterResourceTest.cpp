/*
 * Checks how short character resource names turn into content paths, and what loading by such a
 * name returns for each asked type. The path cases need no bundle, as they compare texts only. The
 * loading test writes a built-in bundle and loads it into AssetBundleCache before it asks
 * CharacterResource for anything inside.
 */
#include "content/CharacterResource.h"

#include "BundleCacheFixture.h"
#include "engine/Asset.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct CharacterPathCase {
    const char* name;
    const char* path;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const CharacterPathCase& c, std::ostream* out) { *out << '"' << c.name << '"'; }

class CharacterResourcePath : public testing::TestWithParam<CharacterPathCase> {};

TEST_P(CharacterResourcePath, FollowsTheFirstMatchingBeginning) {
    EXPECT_EQ(CharacterResource::GetPath(GetParam().name), GetParam().path);
}

// "el00003" also begins with "e", so the longer beginning has to be tried first. Whatever follows
// the pack name is kept, and a name with no known beginning, the empty one included, comes back
// unchanged.
INSTANTIATE_TEST_SUITE_P(Names, CharacterResourcePath,
                         testing::Values(CharacterPathCase{"el00003", "Download/ElementStone/Pack_el00003"},
                                         CharacterPathCase{"e10999", "Download/Effect/Pack_e10999"},
                                         CharacterPathCase{"m00012", "Download/Enemy/Pack_m00012"},
                                         CharacterPathCase{"c10001/Other/action.bytes", "Download/Character/Pack_c10001/Other/action.bytes"},
                                         CharacterPathCase{"b00001", "Download/Boss/Pack_b00001"},
                                         CharacterPathCase{"p001", "Download/Templates/Battle/Pack_p001"},
                                         CharacterPathCase{"ShadowA", "Download/UiScene/Pack_Common/ShadowA"},
                                         CharacterPathCase{"abc", "abc"}, CharacterPathCase{"", ""}));

struct CharacterResourceTest : BundleCacheFixture {};

TEST_F(CharacterResourceTest, LoadsByTheAskedType) {
    WriteBuiltin("Download/Character/Pack_c10001", {File("Image/face.png", Png()), Text("Other/action.bytes", "[SETUP]"),
                                                    Text("Body.prefab", R"({"name": "Body"})")});
    ASSERT_TRUE(AssetBundleCache::LoadAssetBundle("Download/Character/Pack_c10001"));
    EXPECT_TRUE(CharacterResource::Load<engine::Sprite>("c10001/Image/face.png"));
    // Asking for a vector of sprites yields a list even for a single picture.
    EXPECT_EQ(CharacterResource::Load<std::vector<std::shared_ptr<engine::Sprite>>>("c10001/Image/face.png").size(), 1u);
    EXPECT_EQ(CharacterResource::Load<engine::TextAsset>("c10001/Other/action.bytes")->bytes, "[SETUP]");
    engine::Object* body = CharacterResource::Load<engine::Object>("c10001/Body.prefab");
    ASSERT_TRUE(body);
    // The suffix shows that a prefab is handed out as an instance, not as the stored asset.
    EXPECT_EQ(body->Name(), "Body(Clone)");
    // The entry exists but holds a text, so asking for a sprite gives null.
    EXPECT_EQ(CharacterResource::Load<engine::Sprite>("c10001/Other/action.bytes"), nullptr);
    EXPECT_EQ(CharacterResource::GetSubNameArray("c10001")->size(), 3u);
    // No such bundle was written or loaded, which is told apart from a bundle with an empty list.
    EXPECT_EQ(CharacterResource::GetSubNameArray("c10002"), std::nullopt);
}

}  // namespace
