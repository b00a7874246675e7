// The cache whose values go with the scene.

#include "sdk/storage/SceneCache.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Tessera;

class SceneCacheTest : public testing::Test {
protected:
    void SetUp() override { SceneCache::OnSceneChanged(); }
    void TearDown() override { SceneCache::OnSceneChanged(); }
};

TEST_F(SceneCacheTest, IsGoneAfterASceneChangeUntilTheNextInstanceCall) {
    SceneCache::Instance()->Set("key", "value");
    EXPECT_TRUE(SceneCache::IsAlive());
    SceneCache::OnSceneChanged();
    EXPECT_FALSE(SceneCache::IsAlive());
    const auto fresh = SceneCache::Instance();
    EXPECT_TRUE(SceneCache::IsAlive());
    EXPECT_FALSE(fresh->ContainsKey("key"));
    EXPECT_EQ(fresh->Get<std::string>("key", "default"), "default");
}

TEST_F(SceneCacheTest, KeepsItsValuesWithinOneScene) {
    SceneCache::Instance()->Set<int32_t>("key", 4);
    EXPECT_EQ(SceneCache::Instance()->Get<int32_t>("key"), 4);
}

}  // namespace
