/*
 * Checks that scene names and scene values convert both ways for the indices from 1 up, and that
 * lookup is exact.
 */
#include "shell/scenes/SceneList.h"

#include <gtest/gtest.h>

#include <cstdint>

TEST(SceneListTest, EverySceneIsFoundByItsNameAndNothingElseIs) {
    for (int32_t index = 1; index < SceneList::SceneCount; ++index) {
        const auto scene = static_cast<SceneList::Scene>(index);
        EXPECT_EQ(SceneList::FromName(SceneList::Name(scene)), scene) << SceneList::Name(scene);
    }
    EXPECT_EQ(SceneList::FromName("Gacha"), SceneList::Scene::Gacha);
    // "gacha" differs from a real name by case, "Gacha " by one trailing space.
    for (const char* name : {"None", "", "gacha", "Gacha ", "Nowhere"})
        EXPECT_FALSE(SceneList::FromName(name).has_value()) << "'" << name << "'";
}
