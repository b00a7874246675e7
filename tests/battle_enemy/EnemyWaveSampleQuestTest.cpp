// The development server's sample quest, read as the client reads a quest-start answer: the wave list it
// makes against the sample stage rewards and the groups in their release order.

#include "battle/enemies/EnemiesBehaviour.h"
#include "battle/enemies/EnemyWaveCreator.h"
#include "content/MasterQuestReward.h"
#include "content/TableCsvReader.h"
#include "net/ResponseData.h"
#include "net/WireCodec.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryDropItem.h"
#include "state/session/TemporaryQuestData.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A file that cannot be opened gives an empty string and no error here, so callers must check what
// they parse from it. Binary mode keeps the bytes free of newline translation.
std::string WaveSampleRead(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class EnemyWaveSampleQuest : public testing::Test {
protected:
    static constexpr int32_t SampleQuest = 8;

    // Rewards, placements, gimmicks and drops must all be loaded before a test adds the creator,
    // which reads them as it is enabled. A failed assertion here makes GoogleTest skip the test
    // body, though TearDown still runs.
    void SetUp() override {
        TemporaryData::Reset();
        auto rewards = TableCsvReader::LoadFromMemory(WaveSampleRead(CONTENT_SAMPLE_MASTER "/quest_reward.csv"));
        ASSERT_TRUE(rewards);
        // The table covers more than one quest's worth of filtering, so rows are kept by quest id;
        // groups are later resolved against these rewards.
        while (rewards->Step()) {
            auto row = MasterQuestReward::FromRow(*rewards);
            if (row->quest_id() == SampleQuest) TemporaryData::QuestData().StageReward.push_back(row);
        }
        auto answer = net::ReadRecord<net::wire::ResponseData>(
            WaveSampleRead(DEVSERVER_QUEST_START "/" + std::to_string(SampleQuest) + ".json"));
        ASSERT_TRUE(answer);
        TemporaryData::CreateStagePlacement(answer->MonsterBaseList, answer->StagePlacementList);
        TemporaryBattleData& record = TemporaryData::BattleData();
        record.SetRawQuestId(SampleQuest);
        record.questRewardIdList.assign(answer->QuestRewardIdList.begin(), answer->QuestRewardIdList.end());
        record.GimmickIdList.assign(answer->GimmickIdList.begin(), answer->GimmickIdList.end());
        // The answer carries reward ids as text while a drop takes a number. std::stoi throws if
        // an id has no leading digits, which GoogleTest reports as a failure.
        for (const std::string& id : record.questRewardIdList)
            record.DropItemList.push_back(std::make_shared<TemporaryDropItem>(std::stoi(id)));
    }
    void TearDown() override { TemporaryData::Reset(); }

    testing_support::TestRuntime test;
};

TEST_F(EnemyWaveSampleQuest, PlaysEveryKindOfPlacementInFiveGroups) {
    test.Create(EnemiesBehaviour::ObjectName).AddComponent<EnemyWaveCreator>();
    const auto& waves = TemporaryData::BattleData().m_Waves;
    std::vector<std::string> labels;
    std::vector<int32_t> groups;
    for (const auto& wave : waves) {
        // The star marks a mimic, so one comparison covers the order, the labels and the mimic
        // test together.
        labels.push_back(wave.m_Data.label + (wave.IsMimmick ? "*" : ""));
        groups.push_back(wave.m_Data.wave_group);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"m00001", "m00002", "m00001_bag", "m00003", "m00001", "rare", "box",
                                                "box_mimic*", "summoner"}));
    EXPECT_EQ(groups, (std::vector<int32_t>{1, 1, 2, 2, 3, 3, 4, 4, 5}));
    // The end iterator is excluded, so this takes entries 4 and 5, "m00001" and "rare", which make
    // up group 3.
    std::vector<EnemyWaveCreator::MonsterWave> warning(waves.begin() + 4, waves.begin() + 6);
    EXPECT_EQ(EnemyWaveCreator::GetPrePerformanceType(warning), EnemyWaveCreator::PrePerformanceType::Warning);
    // Entries 2 and 3 are the whole of group 2.
    EXPECT_EQ(EnemyWaveCreator::GetBgmSwitch({waves[2], waves[3]}), "bgm035");
    // A status id of 0 would mean that an entry is not a monster type or has no row in this quest.
    for (const auto& wave : waves) EXPECT_NE(EnemyWaveCreator::StatusId(wave), 0) << wave.m_Data.label;
    const auto& drops = TemporaryData::BattleData().DropItemList;
    // This stops the test on a wrong count, before the drops are read by index.
    ASSERT_EQ(drops.size(), 3u);
    EXPECT_EQ(drops[0]->RewardGroupNo(), 1) << "carried by the grouped monster";
    EXPECT_EQ(drops[1]->RewardGroupNo(), 3) << "in the box";
    EXPECT_EQ(drops[2]->RewardGroupNo(), 0);
    // The random source is not scripted here, so any ordinary placement is accepted. An id of 0
    // would mean that the ungrouped drop was never placed.
    EXPECT_TRUE(drops[2]->PlacementIdAtNoSet() == 1 || drops[2]->PlacementIdAtNoSet() == 2 ||
                drops[2]->PlacementIdAtNoSet() == 3 || drops[2]->PlacementIdAtNoSet() == 4 ||
                drops[2]->PlacementIdAtNoSet() == 5 || drops[2]->PlacementIdAtNoSet() == 9)
        << "an ordinary placement";
}

}  // namespace
