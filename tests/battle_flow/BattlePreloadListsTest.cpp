/*
 * Checks two lists that static functions of Battle build: the enemy resources that a stage's
 * placements need, and the sprite paths of the damage numbers. Both come from plain values, so no
 * runtime, scene or bundle is needed. The first runs over several placement lists against one
 * fixed set of monster bases; the second is compared at chosen positions.
 */
#include "battle/flow/Battle.h"

#include "state/session/StagePlacements.h"
#include "state/session/TemporaryMonsterBase.h"

#include <gtest/gtest.h>

namespace {

StagePlacements PreloadPlacement(int32_t type, std::string label) {
    StagePlacements placement;
    placement.creation_type = type;
    placement.label = std::move(label);
    return placement;
}

TemporaryMonsterBase PreloadBase(std::string label, std::string resource) {
    TemporaryMonsterBase base;
    base.label = std::move(label);
    base.resource_id = std::move(resource);
    return base;
}

struct PreloadCase {
    const char* name;
    std::vector<StagePlacements> placements;
    std::vector<std::string> resources;
};

class BattleEnemyResources : public testing::TestWithParam<PreloadCase> {};

TEST_P(BattleEnemyResources, NamesEachEnemyResourceOnceInFirstUseOrder) {
    // Slime and big_slime share m00001, so the cases can tell a repeated label from a repeated
    // resource.
    const std::vector<TemporaryMonsterBase> bases = {PreloadBase("slime", "m00001"), PreloadBase("bat", "m00002"),
                                                     PreloadBase("big_slime", "m00001"), PreloadBase("boss", "b50001")};
    EXPECT_EQ(Battle::EnemyResources(GetParam().placements, bases), GetParam().resources);
}

// Placements of type 1 are the ones that count; types 2, 6 and 7 are skipped even when their label
// is known. In the first case bat gives m00002, slime gives m00001 and the second bat adds
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Placements, BattleEnemyResources,
    testing::Values(
        PreloadCase{"ALabelTwice", {PreloadPlacement(1, "bat"), PreloadPlacement(1, "slime"), PreloadPlacement(1, "bat")},
                    {"m00002", "m00001"}},
        PreloadCase{"AResourceUnderTwoLabels", {PreloadPlacement(1, "big_slime"), PreloadPlacement(1, "slime")}, {"m00001"}},
        PreloadCase{"BossBoxAndRarePlacementsSkipped",
                    {PreloadPlacement(2, "boss"), PreloadPlacement(6, "bat"), PreloadPlacement(7, "slime"),
                     PreloadPlacement(1, "bat")},
                    {"m00002"}},
        PreloadCase{"AnUnknownLabelSkipped", {PreloadPlacement(1, "ghost"), PreloadPlacement(1, "slime")}, {"m00001"}},
        PreloadCase{"NoPlacements", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BattleDamagePopUpSprites, WarmTheThreeWordsThenEachDigitInEveryNumberFolder) {
    const std::vector<std::string> sprites = Battle::DamagePopUpSprites();
    // After the three words the digits form the outer loop and the eight folders the inner one, so
    // folder f of digit d lies at 3 + 8d + f. The zeros fill 3 to 10, the ones start at 11, and
    // the last of the 83 entries is the nine in the last folder.
    ASSERT_EQ(sprites.size(), 3u + 10u * 8u);
    EXPECT_EQ(sprites[0], "Download/UiScene/Pack_Battle/DamagPopUp/Critical.png");
    EXPECT_EQ(sprites[2], "Download/UiScene/Pack_Battle/DamagPopUp/Total.png");
    EXPECT_EQ(sprites[3], "Download/UiScene/Pack_Battle/DamagPopUp/number_heal/0.png");
    EXPECT_EQ(sprites[10], "Download/UiScene/Pack_Battle/DamagPopUp/number_total/0.png");
    EXPECT_EQ(sprites[11], "Download/UiScene/Pack_Battle/DamagPopUp/number_heal/1.png");
    EXPECT_EQ(sprites.back(), "Download/UiScene/Pack_Battle/DamagPopUp/number_total/9.png");
}

}  // namespace
