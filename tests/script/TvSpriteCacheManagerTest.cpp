/*
 * Checks that the sprite cache looks up the plain concatenation of three parts, giving null for an
 * unknown key, and that the current cache can be reached through a static instance.
 */
#include "script/TvSpriteCacheManager.h"

#include "engine/Asset.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

struct TvSpriteCacheManagerTest : testing::Test {
    testing_support::TestRuntime test;
    engine::Object& holder = test.Create("TvSpriteCacheManager");
    TvSpriteCacheManager& cache = holder.AddComponent<TvSpriteCacheManager>();
};

TEST_F(TvSpriteCacheManagerTest, LoadJoinsItsThreePartsAsTheyStand) {
    const auto sprite = std::make_shared<engine::Sprite>();
    cache.Add("abc", sprite);
    EXPECT_EQ(cache.Load("a", "b", "c"), sprite);
    // An empty part adds nothing, so "ab", "" and "c" also give "abc", while swapping parts gives
    // "acb", which is not stored.
    EXPECT_EQ(cache.Load("ab", "", "c"), sprite);
    EXPECT_EQ(cache.Load("", "", "abc"), sprite);
    EXPECT_EQ(cache.Load("a", "c", "b"), nullptr);
    EXPECT_EQ(cache.Load("a", "b", ""), nullptr);
}

TEST_F(TvSpriteCacheManagerTest, ItIsTheInstanceUntilItIsDestroyed) {
    EXPECT_EQ(TvSpriteCacheManager::GetInstance(), &cache);
    // The holder and cache references are dead from here on, so the rest uses the new cache.
    test.runtime.DestroyImmediate(holder);
    EXPECT_EQ(TvSpriteCacheManager::GetInstance(), nullptr);
    auto& later = test.Create("Later").AddComponent<TvSpriteCacheManager>();
    EXPECT_EQ(TvSpriteCacheManager::GetInstance(), &later);
    EXPECT_EQ(later.Load("a", "b", "c"), nullptr) << "a new cache holds nothing";
}

}  // namespace
