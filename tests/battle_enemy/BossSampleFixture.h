/*
 * Prepares everything a packed boss needs, then builds it the way a wave does. SetUp registers the
 * components, loads the battle bundle, fills MasterData from the CSV tables and lists the boss's
 * base row in the battle data; SampleBoss then creates the boss from these by its id. Body and
 * Section read through the boss, so they need SampleBoss to have run. The slot follow state is
 * static and is therefore reset both before and after each test.
 */
#pragma once
// The sample boss b50001 from its packed bundle and the sample master rows on the boss controller's
// hand-built field: the battle's components, the battle bundle, the gauges' roots and the boss's rows.

#include "BossControllerFixture.h"

#include "battle/BattleComponents.h"
#include "battle/enemies/BossActionNormal.h"
#include "battle/enemies/EnemyWaveCreator.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "battle/rules/TemporaryBattleBossParts.h"
#include "content/AssetBundleCache.h"
#include "content/MasterBossAction.h"
#include "content/MasterBossOriginalSkillActive.h"
#include "content/MasterBossParts.h"
#include "content/MasterBossSkillActive.h"
#include "content/MasterData.h"
#include "content/TableCsvReader.h"
#include "platform/SkeletonAnimation.h"
#include "script/CharacterBodySkeleton.h"
#include "script/SkeletonSlotFollow.h"
#include "script/TvActionScript.h"
#include "state/session/TemporaryData.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace battle_enemy_testing {

// The base row in SetUp and the CreateBoss call must use the same id, or the boss is not found.
constexpr int32_t BossSampleId = 960;

// A file that cannot be opened gives an empty string and no error of its own.
inline std::string BossSampleRead(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The rows of the sample master table; as the loader does, a boss action row without its set is left out.
template <typename Row, typename Add> void BossSampleTable(const char* table, Add add, bool bySet = false) {
    // The macro must be a string literal, as it is joined with "/" at compile time. A failed
    // assertion leaves only this function, not the SetUp that called it.
    auto reader = TableCsvReader::LoadFromMemory(BossSampleRead(std::string(CONTENT_SAMPLE_MASTER "/") + table));
    ASSERT_TRUE(reader) << table;
    while (reader->Step())
        if (!bySet || !reader->GetString("ai_label").empty()) add(Row::FromRow(*reader));
}

struct BossSampleFixture : BossControllerFixture {
    void SetUp() override {
        BossControllerFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        SkeletonSlotFollow::Reset();
        RegisterBattleComponents(test.runtime.Registry());
        test.runtime.Registry().Add<platform::SkeletonAnimation>("SkeletonAnimation");
        ASSERT_TRUE(AssetBundleCache::LoadAssetBundle("Download/UiScene/Pack_Battle"));
        test.Create("RootBossGauge", test.runtime.Find("CanvasUI"));
        // The damage numbers' nodes are looked up under this canvas by the tests.
        canvas = &test.Create("CanvasBeforeUI");
        BossSampleTable<MasterBossAction>("boss_action.csv",
                                          [](auto row) { if (row) MasterData::battleBossAction().push_back(row); }, true);
        BossSampleTable<MasterBossParts>("boss_parts.csv",
                                         [](auto row) { if (row) MasterData::battleBossParts().push_back(row); });
        // The skill tables are keyed by id, and emplace keeps the first row of a repeated id; the
        // action and part lists above keep every row that was read.
        BossSampleTable<MasterBossSkillActive>("boss_skill_active.csv", [](auto row) {
            if (row) MasterData::bossSkillActive().emplace(row->id(), row);
        });
        BossSampleTable<MasterBossOriginalSkillActive>("boss_original_skill_active.csv", [](auto row) {
            if (row) MasterData::bossOriginalSkillActive().emplace(row->id(), row);
        });
        TemporaryMonsterBase base = Row(BossSampleId, "b50001", 3000);
        base.label = "boss";
        base.ai_label = "boss_50001";
        // The row has to be listed before SampleBoss is called.
        TemporaryData::BattleData().monsterBaseList.push_back(base);
    }
    void TearDown() override {
        SkeletonSlotFollow::Reset();
        BossControllerFixture::TearDown();
    }

    /// The boss as a wave brings it; its script's [SETUP] lines play in the next frame.
    BossActionNormal& SampleBoss() {
        auto& creator = enemiesObject->AddComponent<EnemyWaveCreator>();
        boss = creator.CreateBoss(BossSampleId);
        // A fatal assertion cannot be used in a function that returns a value, so a missing boss
        // is reported by throwing; the test then fails before the null pointer is used.
        if (!boss) throw std::logic_error("the sample boss was not built");
        return *boss->GetComponent<BossActionNormal>();
    }
    CharacterBodySkeleton& Body() const { return *boss->GetComponent<CharacterBodySkeleton>(); }
    std::string Section() const { return boss->GetComponent<TvActionScript>()->CurrentAction(); }
    // Null while no boss is listed, so a test checks the result before reading it.
    TemporaryBattleBossParts* PartInLane(int32_t lane) const {
        const auto& bosses = TemporaryData::BattleData().BossList();
        return bosses.empty() ? nullptr : bosses.front()->GetPartsInLine(lane);
    }

    // Created in SetUp and held by the runtime, not by the fixture.
    engine::Object* canvas = nullptr;
};

}  // namespace battle_enemy_testing
