// The sample boss b50001 from its packed bundle and the sample master rows, frame by frame on the
// hand-built field: its break slots, the entry walk, the encounter up to the action loop, the numbers on
// its lane points and the broken look of a part.

#include "BossControllerFixture.h"

#include "battle/BattleComponents.h"
#include "battle/enemies/BossActionNormal.h"
#include "battle/enemies/BossDamage.h"
#include "battle/enemies/BossData.h"
#include "battle/enemies/EnemyWaveCreator.h"
#include "battle/rules/CharacterBuffStatus.h"
#include "battle/rules/DeathPrevention.h"
#include "battle/rules/DisableStunTimeCondition.h"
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

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using battle_enemy_testing::BossControllerFixture;

constexpr int32_t BossSampleId = 960;
constexpr const char* BossSampleScript = CONTENT_SAMPLE_MASTER "/../Download/Boss/Pack_b50001/Other/action.bytes";

std::string BossSampleRead(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The rows of the sample master table; as the loader does, a boss action row without its set is left out.
template <typename Row, typename Add> void BossSampleTable(const char* table, Add add, bool bySet = false) {
    auto reader = TableCsvReader::LoadFromMemory(BossSampleRead(std::string(CONTENT_SAMPLE_MASTER "/") + table));
    ASSERT_TRUE(reader) << table;
    while (reader->Step())
        if (!bySet || !reader->GetString("ai_label").empty()) add(Row::FromRow(*reader));
}

struct BossSampleRunTest : BossControllerFixture {
    void SetUp() override {
        BossControllerFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        SkeletonSlotFollow::Reset();
        RegisterBattleComponents(test.runtime.Registry());
        test.runtime.Registry().Add<platform::SkeletonAnimation>("SkeletonAnimation");
        ASSERT_TRUE(AssetBundleCache::LoadAssetBundle("Download/UiScene/Pack_Battle"));
        test.Create("RootBossGauge", test.runtime.Find("CanvasUI"));
        canvas = &test.Create("CanvasBeforeUI");
        BossSampleTable<MasterBossAction>("boss_action.csv",
                                          [](auto row) { if (row) MasterData::battleBossAction().push_back(row); }, true);
        BossSampleTable<MasterBossParts>("boss_parts.csv",
                                         [](auto row) { if (row) MasterData::battleBossParts().push_back(row); });
        BossSampleTable<MasterBossSkillActive>("boss_skill_active.csv", [](auto row) {
            if (row) MasterData::bossSkillActive().emplace(row->id(), row);
        });
        BossSampleTable<MasterBossOriginalSkillActive>("boss_original_skill_active.csv", [](auto row) {
            if (row) MasterData::bossOriginalSkillActive().emplace(row->id(), row);
        });
        TemporaryMonsterBase base = Row(BossSampleId, "b50001", 3000);
        base.label = "boss";
        base.ai_label = "boss_50001";
        TemporaryData::BattleData().monsterBaseList.push_back(base);
    }
    void TearDown() override {
        SkeletonSlotFollow::Reset();
        BossControllerFixture::TearDown();
    }

    /// The boss as a wave brings it, its slot table given the offsets its script's [SETUP] names.
    BossActionNormal& SampleBoss() {
        auto& creator = enemiesObject->AddComponent<EnemyWaveCreator>();
        boss = creator.CreateBoss(BossSampleId);
        if (!boss) throw std::logic_error("the sample boss was not built");
        auto* follow = boss->GetComponent<SkeletonSlotFollow>();
        if (!follow) throw std::logic_error("the sample boss has no slot table");
        for (const BossSampleOffset& offset : SetupOffsets()) follow->SetFollowOffset(offset.key, offset.tag, offset.at);
        return *boss->GetComponent<BossActionNormal>();
    }
    struct BossSampleOffset {
        std::string key;
        std::string tag;
        engine::Vector3 at;
    };
    /// The slot-table lines of the sample script's [SETUP] section.
    static std::vector<BossSampleOffset> SetupOffsets() {
        std::istringstream script(BossSampleRead(BossSampleScript));
        std::vector<BossSampleOffset> offsets;
        std::string line;
        bool inSetup = false;
        while (std::getline(script, line)) {
            if (line.starts_with('[')) inSetup = line.starts_with("[SETUP]");
            std::istringstream fields(line);
            std::string time, subject, word;
            BossSampleOffset offset;
            if (inSetup && fields >> time >> subject >> word && word == "boss_follow_slot_offset" &&
                fields >> offset.key >> offset.tag >> offset.at.x >> offset.at.y >> offset.at.z)
                offsets.push_back(offset);
        }
        return offsets;
    }
    CharacterBodySkeleton& Body() const { return *boss->GetComponent<CharacterBodySkeleton>(); }
    std::string Section() const { return boss->GetComponent<TvActionScript>()->CurrentAction(); }
    TemporaryBattleBossParts* PartInLane(int32_t lane) const {
        const auto& bosses = TemporaryData::BattleData().BossList();
        return bosses.empty() ? nullptr : bosses.front()->GetPartsInLine(lane);
    }

    engine::Object* canvas = nullptr;
};

struct BossSampleBreakCase {
    int32_t lane;
    const char* label;
    const char* whole;
    const char* broken;
};
constexpr BossSampleBreakCase BossSampleBreaks[] = {{1, "arm_r", "plate_line1_off", "plate_line1_on"},
                                                    {3, "arm_l", "plate_line3_off", "plate_line3_on"}};

TEST_F(BossSampleRunTest, TheArmsBreakSlotsComeFromTheSkeletonAndTheBrokenLooksFadeOutAtTheStart) {
    if (IsSkipped()) return;
    SampleBoss();
    for (const BossSampleBreakCase& row : BossSampleBreaks) {
        SCOPED_TRACE(row.label);
        const TemporaryBattleBossParts* part = PartInLane(row.lane);
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->GetMasterData().label(), row.label);
        EXPECT_EQ(part->BreakPartsSlotList.value_or(std::vector<std::string>{}), std::vector<std::string>{row.whole});
        EXPECT_EQ(part->BreakSwitchPartsSlotDic, std::vector<std::string>{row.broken});
        EXPECT_NE(std::find(part->DamageColorSlotList.begin(), part->DamageColorSlotList.end(), row.whole),
                  part->DamageColorSlotList.end());
        EXPECT_FLOAT_EQ(Body().GetSlotAlpha(row.broken), 1) << "shown until the controller starts";
    }
    const TemporaryBattleBossParts* horn = PartInLane(2);
    ASSERT_NE(horn, nullptr);
    EXPECT_TRUE(horn->BreakPartsSlotList.value_or(std::vector<std::string>{}).empty());
    test.Step(8);
    for (const BossSampleBreakCase& row : BossSampleBreaks) {
        EXPECT_FLOAT_EQ(Body().GetSlotAlpha(row.broken), 0) << row.label;
        EXPECT_FLOAT_EQ(Body().GetSlotAlpha(row.whole), 1) << row.label;
    }
}

TEST_F(BossSampleRunTest, TheSampleBossWalksInMeetsThePartyAndStartsItsLoop) {
    if (IsSkipped()) return;
    BossActionNormal& controller = SampleBoss();
    test.Step();
    EXPECT_FLOAT_EQ(boss->LocalPosition().x, BossActionNormal::StartOffset);
    test.Step();
    EXPECT_FLOAT_EQ(boss->LocalPosition().x, BossActionNormal::StartOffset - 7.5f) << "150 per second at 20 frames";
    EXPECT_FALSE(CharacterBuffStatus::BuffUpdatable());
    EXPECT_EQ(controller.BossUI(), nullptr) << "no gauge during the walk";

    std::vector<std::string> sections;
    std::vector<std::string> gaugeSections;
    int frames = 0;
    for (; !controller.IsStart && frames < 600; ++frames) {
        test.Step();
        if (sections.empty() || sections.back() != Section()) sections.push_back(Section());
        const engine::Object* gaugePlayer = players->Find("BossUIAction");
        if (const auto* player = gaugePlayer ? gaugePlayer->GetComponent<TvActionScript>() : nullptr)
            if (gaugeSections.empty() || gaugeSections.back() != player->CurrentAction())
                gaugeSections.push_back(player->CurrentAction());
    }
    ASSERT_TRUE(controller.IsStart) << frames;
    ASSERT_GE(sections.size(), 2u);
    EXPECT_NE(std::find(sections.begin(), sections.end(), "ENCOUNT"), sections.end());
    EXPECT_EQ(sections.back(), "WAIT");
    ASSERT_FALSE(gaugeSections.empty()) << "the body gauge's player";
    EXPECT_EQ(gaugeSections.front(), "IN");
    EXPECT_GE(frames, static_cast<int>(BossActionNormal::StartOffset / 7.5f) + 32) << "the walk and the 1.6 s stance";
    EXPECT_GE(boss->LocalPosition().x, 0);
    EXPECT_LT(boss->LocalPosition().x, 7.5f) << "the walk stops short of its place";
    EXPECT_TRUE(CharacterBuffStatus::BuffUpdatable());
    EXPECT_NE(controller.BossUI(), nullptr);
    EXPECT_NE(controller.BossPartsUI1(), nullptr) << "arm_r";
    EXPECT_NE(controller.BossPartsUI2(), nullptr) << "arm_l";

    const auto& lanes = controller.PartsDamage();
    ASSERT_EQ(lanes.size(), 3u);
    const char* labels[] = {"arm_r", "horn", "arm_l"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(lanes[i]);
        EXPECT_EQ(static_cast<int>(lanes[i]->LineNo()), i + 1);
        EXPECT_EQ(lanes[i]->BossPartsLabel(), labels[i]);
    }
    EXPECT_EQ(controller.MainDamage(), lanes[1].Get());
    EXPECT_EQ(registry->getCreatedEnemyList().size(), 3u);
    const auto* window = boss->GetComponent<DisableStunTimeCondition>();
    ASSERT_NE(window, nullptr);
    EXPECT_FLOAT_EQ(window->EndTime, BossActionNormal::EncountNoStunTime);
    EXPECT_EQ(boss->GetComponent<DeathPrevention>(), nullptr) << "the sample's opening sweep has no skill";

    test.Step(2);
    ASSERT_TRUE(controller.CurrentAction);
    EXPECT_EQ(controller.CurrentAction->label(), "atk_normal") << "its certain opening";
    EXPECT_EQ(Section(), "boss_50001_atk_normal");
}

struct BossSampleNumberCase {
    int32_t lane;
    const char* slot;
    float rise;
};

TEST_F(BossSampleRunTest, EachLanesNumberStandsOnItsOwnPointAndABrokenArmSwitchesToItsBrokenLook) {
    if (IsSkipped()) return;
    BossActionNormal& controller = SampleBoss();
    ASSERT_LT(StepToStart(controller, 600), 600);
    for (const BossSampleNumberCase& row : {BossSampleNumberCase{1, "hit_null_line1", 40},
                                            BossSampleNumberCase{3, "hit_null_line3", 40}}) {
        SCOPED_TRACE(row.slot);
        BossDamage* lane = controller.DamageInLine(row.lane);
        ASSERT_NE(lane, nullptr);
        DamageData hit;
        hit.Damage = 10;
        lane->SetDamage(hit, false);
        const engine::Object* node = canvas->Find(BossDamage::PopUpNodeName + std::to_string(row.lane));
        ASSERT_NE(node, nullptr);
        const engine::Vector3 slot = Body().GetSlotWorldPosition(row.slot, false);
        EXPECT_NEAR(node->Position().x, slot.x, 1e-3f);
        EXPECT_NEAR(node->Position().y, slot.y + row.rise, 1e-3f);
    }

    const BossSampleBreakCase& arm = BossSampleBreaks[0];
    BossDamage* lane = controller.DamageInLine(arm.lane);
    DamageData hit;
    hit.Damage = 100000;
    lane->SetDamage(hit, false);
    EXPECT_EQ(PartInLane(arm.lane)->Hp(), 0);
    test.Step(40);
    EXPECT_FLOAT_EQ(Body().GetSlotAlpha(arm.whole), 0);
    EXPECT_FLOAT_EQ(Body().GetSlotAlpha(arm.broken), 1);
    EXPECT_FLOAT_EQ(Body().GetSlotAlpha(BossSampleBreaks[1].broken), 0) << "the other arm is whole";
    hit.Damage = 10;
    lane->SetDamage(hit, false);
    const engine::Object* node = canvas->Find(BossDamage::PopUpNodeName + std::string("2"));
    ASSERT_NE(node, nullptr) << "a broken arm's hits show on the body's number";
}

}  // namespace
