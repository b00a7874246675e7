/*
 * Loads a sprite sheet, reads its sprites by path and name, and releases it again, checking that a
 * repeated load keeps the first sprites. The manager's state is static, so it is reset before and
 * after the test.
 */
#include "content/SpriteSheetManager.h"

#include "BundleCacheFixture.h"
#include "engine/Asset.h"

#include <gtest/gtest.h>

namespace {

struct SpriteSheetManagerTest : BundleCacheFixture {
    void SetUp() override {
        BundleCacheFixture::SetUp();
        SpriteSheetManager::Reset();
    }
    void TearDown() override {
        SpriteSheetManager::Reset();
        BundleCacheFixture::TearDown();
    }
};

TEST_F(SpriteSheetManagerTest, ASecondLoadOfAPathKeepsTheSpritesOfTheFirst) {
    WriteFile(folder.Path() / "builtin/Sheets/icons.png", Png());
    SpriteSheetManager::Load("Sheets/icons");
    const auto first = SpriteSheetManager::GetSpriteByName("Sheets/icons", "icons");
    ASSERT_TRUE(first);
    // A fresh resource source over the same folder would hand out new sprite objects. Getting the
    // same pointer below shows that the second Load kept what it had.
    AssetBundleCache::UseBuiltinResources(std::make_shared<engine::BuiltinResources>(folder.Path() / "builtin"));
    SpriteSheetManager::Load("Sheets/icons");
    EXPECT_EQ(SpriteSheetManager::GetSpriteByName("Sheets/icons", "icons"), first);
    EXPECT_EQ(SpriteSheetManager::GetSpriteByName("Sheets/icons", "other"), nullptr);
    SpriteSheetManager::ReleaseSprite("Sheets/icons");
    EXPECT_EQ(SpriteSheetManager::GetSpriteByName("Sheets/icons", "icons"), nullptr);
    EXPECT_EQ(SpriteSheetManager::GetSpriteByName("Sheets/none", "icons"), nullptr);
}

}  // namespace
