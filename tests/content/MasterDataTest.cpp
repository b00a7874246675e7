// The master-data store: the full load of the sample set, what ends it and what it keeps, the clear.

#include "content/MasterData.h"

#include "MasterRowIds.h"
#include "MasterSetFixture.h"
#include "content/MasterDerivedState.h"
#include "content/MasterExchange.h"
#include "content/MasterHelp.h"
#include "content/MasterHelpSub.h"
#include "content/MasterLayoutChara.h"
#include "content/MasterQuestEpisodeReward.h"
#include "content/MasterQuest.h"
#include "content/MasterQuestEvent.h"
#include "content/MasterQuestEventEpisode.h"
#include "content/MasterQuestEventPeriod.h"
#include "content/MasterQuestGroup.h"
#include "content/MasterQuestRecommended.h"
#include "content/MasterQuestReward.h"
#include "content/MasterQuestSubEpisode.h"
#include "content/MasterSystemMessage.h"
#include "state/SeamRegistration.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

using MasterDataLoad = MasterSetFixture;

TEST_F(MasterDataLoad, ReadsTheSampleSetWithMainThenCharacterThenEventRows) {
    InstallSampleSet();
    const auto loaded = MasterData::ReadMasterData();
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();

    const auto& episodes = MasterData::questEpisode();
    // Ids tell the three sources apart: main rows come first, character rows start at 100001 and
    // event rows at 200001. The indexes used below rest on this order: 0 is main, 4 the first
    // character row and 7 the first event row.
    EXPECT_EQ(IdsOf(episodes), (std::vector<int32_t>{1, 2, 3, 4, 100001, 100002, 100003, 200001, 200002}));
    EXPECT_EQ(episodes[0]->section_no(), 1);
    // The list holds a common base type, so the cast shows which concrete row was built. A
    // character episode reports section 0.
    ASSERT_NE(dynamic_cast<const MasterQuestSubEpisode*>(episodes[4].get()), nullptr);
    EXPECT_EQ(episodes[4]->section_no(), 0);
    const auto* event = dynamic_cast<const MasterQuestEventEpisode*>(episodes[7].get());
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->quest_event_period_id(), 1);

    EXPECT_EQ(IdsOf(MasterData::quest()), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 100001, 100002, 100003, 200001,
                                                                 200002, 200003}));
    // Index 10 is quest 100003, the last character quest, right before the event quests. It must
    // not be built as an event quest.
    EXPECT_EQ(dynamic_cast<const MasterQuestEvent*>(MasterData::quest()[10].get()), nullptr);
    const auto* keyQuest = dynamic_cast<const MasterQuestEvent*>(MasterData::quest().back().get());
    ASSERT_NE(keyQuest, nullptr);
    EXPECT_EQ(keyQuest->unlock_item_id(), 4);
    EXPECT_EQ(IdsOf(MasterData::questGroup()).size(), 11u);
    EXPECT_EQ(IdsOf(MasterData::questReward()), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 100001, 200001, 200002}));
    // The map is keyed by quest id and not by the row's own id: key 200001 leads to row 4.
    EXPECT_EQ(MasterData::masterQuestRecommended().at(200001)->id(), 4);
    EXPECT_EQ(MasterData::questEventPeriod().size(), 2u);
    EXPECT_EQ(MasterData::guestUser().size(), 2u);
    EXPECT_EQ(MasterData::layoutChara().size(), 3u);
    EXPECT_EQ(MasterData::helpSub().size(), 3u);
    EXPECT_EQ(MasterData::systemMessage().size(), 20u);
    EXPECT_EQ(MasterExchange::GetAlchemyUnlockEpisodeId(), 2);
    // The full load leaves this table alone; createMasterQuestEpisodeReward fills it on request.
    EXPECT_TRUE(MasterData::questEpisodeReward().empty());
}

// Records each call with the table sizes at that moment, so a test can check both the order of the
// calls and that the tables were filled by then. The test registers and unregisters it by hand.
struct RecordingDerivedState : MasterDerivedState {
    void CreateSaveGuestUser() override {
        calls.push_back("guests of " + std::to_string(MasterData::guestUser().size()) + " rows");
    }
    // The exchange count is included to show that the tree is built after that table too, and not
    // as soon as the quests are there.
    void CreateSaveQuest() override {
        calls.push_back("tree of " + std::to_string(MasterData::quest().size()) + " quests, " +
                        std::to_string(MasterData::exchange().size()) + " exchanges");
    }
    std::vector<std::string> calls;
};

TEST_F(MasterDataLoad, BuildsTheGuestUsersAndThenTheQuestTreeFromCompleteTables) {
    InstallSampleSet();
    RecordingDerivedState derived;
    SeamRegistration<MasterDerivedState>::Set(&derived);
    const auto loaded = MasterData::ReadMasterData();
    // Unregistered before the ASSERT, which may leave the test: the seam would otherwise keep a
    // pointer to a local object that is gone.
    SeamRegistration<MasterDerivedState>::Set(nullptr);
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    EXPECT_EQ(derived.calls, (std::vector<std::string>{"guests of 2 rows", "tree of 14 quests, 3 exchanges"}));
}

TEST_F(MasterDataLoad, BuildsNothingDerivedAfterAFailure) {
    // Both dates of the row are empty, which ends the load at exchange.csv. The guest users were
    // read by then, yet even they must not be built, since derived state waits for the whole load.
    InstallSampleSet({{"exchange.csv", "id,start_at,end_at,type,unlock_quest_episode_id\n1,,,3,2\n"}});
    RecordingDerivedState derived;
    SeamRegistration<MasterDerivedState>::Set(&derived);
    const auto loaded = MasterData::ReadMasterData();
    SeamRegistration<MasterDerivedState>::Set(nullptr);
    EXPECT_FALSE(loaded.Ok());
    EXPECT_TRUE(derived.calls.empty());
}

TEST_F(MasterDataLoad, ReadsColumnsByNameWhateverTheirOrderAndIgnoresOthers) {
    // The id stands last and an unknown column first. Reading by position would take x for the id,
    // while reading by header gives id 7.
    InstallSampleSet({{"help.csv", "note,large_classification,id\nx,クエスト,7\n"}});
    const auto loaded = MasterData::ReadMasterData();
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    ASSERT_EQ(MasterData::help().size(), 1u);
    EXPECT_EQ(MasterData::help()[0]->id(), 7);
    EXPECT_EQ(MasterData::help()[0]->large_classification(), "クエスト");
}

TEST_F(MasterDataLoad, GoesOnPastATableWithOnlyItsHeader) {
    // A header without rows is an empty table and not an error. The system messages checked below
    // show that the load carried on.
    InstallSampleSet({{"help_sub.csv", "id,group_id,alignment_sequence,middle_classification,description\n"}});
    const auto loaded = MasterData::ReadMasterData();
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    EXPECT_TRUE(MasterData::helpSub().empty());
    EXPECT_EQ(MasterData::systemMessage().size(), 20u);
}

TEST_F(MasterDataLoad, KeepsBothOfTwoEqualRowsOfAList) {
    // Tables kept as lists do not check for repeated ids, unlike those kept as maps, where a
    // second row with the same key ends the load.
    InstallSampleSet({{"help.csv", "id,large_classification\n1,a\n1,a\n"}});
    ASSERT_TRUE(MasterData::ReadMasterData().Ok());
    EXPECT_EQ(IdsOf(MasterData::help()), (std::vector<int32_t>{1, 1}));
}

// One broken table, the exact message it must give, and how far the load got. The last two fields
// act as progress marks: they tell which tables were filled before the load stopped.
struct FailureCase {
    const char* what;
    const char* file;
    const char* text;
    const char* message;
    /// Whether the episodes, read after the recommendations and before every other table here, stay.
    bool episodesKept;
    /// Rows of help.csv, read after every failing table here but the layouts and exchange: 0 when the
    /// load stopped before it.
    size_t helpRows;
};

class MasterDataLoadFailure : public MasterSetFixture, public testing::WithParamInterface<FailureCase> {};

TEST_P(MasterDataLoadFailure, StopsWithTheMessageAndKeepsTheTablesBefore) {
    // A first load leaves rows in the tables a clear keeps.
    InstallSampleSet();
    ASSERT_TRUE(MasterData::ReadMasterData().Ok());
    // Taken from the first load, to be compared after the second one has failed.
    const auto previousLayout = MasterData::layoutChara().at(10001);

    Install(GetParam().file, GetParam().text);
    const auto loaded = MasterData::ReadMasterData();
    ASSERT_FALSE(loaded.Ok());
    EXPECT_EQ(loaded.Error(), GetParam().message);
    // The second load empties the episodes before it reads, so 0 means it stopped before reaching
    // them and 9 means it read them afresh. Rows left from the first load cannot be mistaken for
    // progress.
    EXPECT_EQ(MasterData::questEpisode().size(), GetParam().episodesKept ? 9u : 0u);
    EXPECT_EQ(MasterData::help().size(), GetParam().helpRows);
    EXPECT_TRUE(MasterData::exchange().empty());
    // With no help rows the load stopped before the layouts, so the old entry must still be there.
    // In the other cases the layouts may have been read again, and nothing is claimed about them.
    if (GetParam().helpRows == 0) {
        EXPECT_EQ(MasterData::layoutChara().at(10001), previousLayout) << "kept from the first load";
    }
}

// Rows in the messages are counted from 1 without the header. In the first case the ids 1 and 2
// differ, but both rows name quest 5, which is the key, so row 2 fails with key 5. In
// RepeatedPeriod the dates have no time part and row 1 is still accepted, so the failure is the
// repeated id 1. The first case alone loses the episodes, because the recommendations are read
// before them.
INSTANTIATE_TEST_SUITE_P(
    Cases, MasterDataLoadFailure,
    testing::Values(
        FailureCase{"RepeatedRecommendedQuest", "quest_recommended.csv",
                    "id,quest_id,recommended_level,recommended_attr\n1,5,1,1\n2,5,1,2\n",
                    "An item with the same key has already been added. Key: 5 : file = quest_recommended.csv, row = 2",
                    false, 0},
        FailureCase{"EmptyPeriodDate", "quest_event_period.csv",
                    "id,title,event_type,sort_no,gate_open,start_at,end_at,gate_close,quest_event_episode_id\n"
                    "1,a,1,1,2026-01-01 00:00:00,,2026-02-01 00:00:00,2026-02-01 00:00:00,0\n",
                    "Invalid date value \"\" : file = quest_event_period.csv, row = 1", true, 0},
        FailureCase{"RepeatedPeriod", "quest_event_period.csv",
                    "id,title,event_type,sort_no,gate_open,start_at,end_at,gate_close,quest_event_episode_id\n"
                    "1,a,1,1,2026-01-01,2026-01-01,2026-02-01,2026-02-01,0\n"
                    "1,b,1,1,2026-01-01,2026-01-01,2026-02-01,2026-02-01,0\n",
                    "An item with the same key has already been added. Key: 1 : file = quest_event_period.csv, row = 2",
                    true, 0},
        FailureCase{"FractionInAnIntCell", "quest_reward.csv",
                    "id,quest_id,reward_group_no,reward_type,reward_id,number,is_first_clear,drop_type\n"
                    "1,1,0,1,3,1.5,0,3\n",
                    "Invalid column value : file = quest_reward.csv, column = number, row = 1", true, 0},
        FailureCase{"MissingColumn", "guest_user.csv", "id,group_id\n1,1\n",
                    "Column not found : file = guest_user.csv, column = chara_id, row = 1", true, 0},
        FailureCase{"RepeatedLayout", "layout_equipment.csv",
                    "id,standing_x,standing_y,standing_scale_x,standing_scale_y\n1,0,0,1,1\n1,0,0,1,1\n",
                    "An item with the same key has already been added. Key: 1 : file = layout_equipment.csv, row = 2",
                    true, 3},
        FailureCase{"UnquotedGarbageExchangeDate", "exchange.csv",
                    "id,start_at,end_at,type,unlock_quest_episode_id\n1,soon,2099-01-01 00:00:00,3,2\n",
                    "Invalid date value \"soon\" : file = exchange.csv, row = 1", true, 3}),
    testing_support::NameFromWhat());

/// What a load filled, collection by collection: list ids and map keys in their order, sizes.
std::vector<std::string> LoadedRows() {
    // Serves maps with text keys and maps with numeric keys. The branch has to be if constexpr,
    // because std::to_string does not compile for a string; decay_t removes the const of the map
    // key before the comparison.
    const auto keys = [](const auto& map) {
        std::string text;
        for (const auto& [key, row] : map) {
            if constexpr (std::is_same_v<std::decay_t<decltype(key)>, std::string>) text += key + " ";
            else text += std::to_string(key) + " ";
        }
        return text;
    };
    const auto ids = [](const auto& list) {
        std::string text;
        for (const int32_t id : IdsOf(list)) text += std::to_string(id) + " ";
        return text;
    };
    // Keys and ids keep their order, so rows put together in the wrong order by several threads
    // would show, and not just missing ones. Tables given by size are compared by count alone.
    return {keys(MasterData::rank()), keys(MasterData::charaList()), keys(MasterData::elementStoneList()),
            keys(MasterData::equipmentList()), keys(MasterData::gameConstant()), keys(MasterData::layoutChara()),
            keys(MasterData::itemList()), ids(MasterData::questEpisode()), ids(MasterData::quest()),
            ids(MasterData::questGroup()), ids(MasterData::questReward()),
            std::to_string(MasterData::guestUser().size()), std::to_string(MasterData::battleBossAction().size()),
            std::to_string(MasterData::help().size()), std::to_string(MasterData::systemMessage().size()),
            std::to_string(MasterData::exchange().size()), std::to_string(MasterData::appealIcon().size())};
}

TEST_F(MasterDataLoad, ReadsTheSameRowsOnOneThreadAsOnSeveral) {
    InstallSampleSet();
    ASSERT_TRUE(MasterData::ReadMasterData(1).Ok());
    const auto alone = LoadedRows();
    // Each pass loads over the result of the one before. Equality with the single-threaded rows
    // therefore also shows that repeated loads do not pile up rows.
    for (const std::size_t threads : {2u, 4u, 9u}) {
        ASSERT_TRUE(MasterData::ReadMasterData(threads).Ok());
        EXPECT_EQ(LoadedRows(), alone) << threads << " threads";
    }
}

TEST_F(MasterDataLoad, TheFirstFailureInLoadOrderEndsTheLoadOnAnyNumberOfThreads) {
    // Two tables are broken. On several threads exchange.csv may fail first in time, but
    // quest_recommended.csv comes first in load order, so its message must be the one reported.
    InstallSampleSet({{"quest_recommended.csv", "id,quest_id,recommended_level,recommended_attr\n1,5,1,1\n2,5,1,2\n"},
                      {"exchange.csv", "id,start_at\n1,soon\n"}});
    for (const std::size_t threads : {1u, 3u, 8u}) {
        const auto loaded = MasterData::ReadMasterData(threads);
        ASSERT_FALSE(loaded.Ok());
        EXPECT_EQ(loaded.Error(),
                  "An item with the same key has already been added. Key: 5 : file = quest_recommended.csv, row = 2")
            << threads << " threads";
    }
}

TEST_F(MasterDataLoad, FailsWhenATableWasNeverDownloaded) {
    // One table is present and the others are not. The load must stop at rank.csv, the first in
    // its order, and not skip what is absent.
    Install("map_symbol.csv", SampleText("map_symbol.csv"));
    const auto loaded = MasterData::ReadMasterData();
    ASSERT_FALSE(loaded.Ok());
    EXPECT_NE(loaded.Error().find("rank.csv"), std::string::npos) << "the first table read: " << loaded.Error();
}

TEST_F(MasterDataLoad, ClearKeepsTheRecommendationsAndLayoutsButEmptiesTheRest) {
    InstallSampleSet();
    ASSERT_TRUE(MasterData::ReadMasterData().Ok());
    MasterData::metadataList() = {MasterMetadata(1, "help", std::string(64, 'a'), 10, 1, "host")};
    // Holds on to a row across the clear; its text is read again at the end of the test.
    const auto help = MasterData::help().front();
    // The clear also has to empty the lists derived from the tables. Null entries are enough here,
    // as just the emptiness of the lists is checked.
    SaveData::GuestUserList().insert({1, nullptr});
    SaveData::QuestList().insert({1, nullptr});

    MasterData::ClearMasterData();

    EXPECT_EQ(MasterData::metadataList().size(), 1u);
    EXPECT_EQ(MasterData::masterQuestRecommended().size(), 4u);
    EXPECT_EQ(MasterData::layoutChara().size(), 3u);
    EXPECT_EQ(MasterData::layoutElementStone().size(), 4u);
    EXPECT_EQ(MasterData::layoutEquipment().size(), 2u);
    // From here on come the tables that the clear empties; those above keep the rows of the load.
    EXPECT_TRUE(MasterData::questEpisode().empty());
    EXPECT_TRUE(MasterData::questEventPeriod().empty());
    EXPECT_TRUE(MasterData::guestUser().empty());
    EXPECT_TRUE(MasterData::help().empty());
    EXPECT_TRUE(MasterData::exchange().empty());
    EXPECT_TRUE(SaveData::GuestUserList().empty());
    EXPECT_TRUE(SaveData::QuestList().empty());
    EXPECT_EQ(help->large_classification(), "クエスト") << "a row taken before keeps its values";
}

TEST_F(MasterDataLoad, ReadsEpisodeRewardsOnlyWhenAsked) {
    InstallSampleSet({{"quest_episode_reward.csv", "id,reward_group_id,reward_type,reward_id,number\n1,1,1,3,100\n"}});
    ASSERT_TRUE(MasterData::ReadMasterData().Ok());
    EXPECT_TRUE(MasterData::questEpisodeReward().empty());
    // This separate call reads the table from its installed archive. The full load before it
    // succeeded without filling the table.
    MasterData::createMasterQuestEpisodeReward();
    ASSERT_EQ(MasterData::questEpisodeReward().size(), 1u);
    EXPECT_EQ(MasterData::questEpisodeReward()[0]->number(), 100);
}

TEST_F(MasterDataLoad, ReadsTheResourceListInFileOrder) {
    // An entry from earlier has to be replaced and not added to, so the list ends with two
    // resources and not three.
    MasterData::resourceList() = {MasterResource(9, 2, ResourceEnums::Bgm, "old", "", 0, 0, "")};
    // The rows stand with id 2 before id 1, so a list sorted by id would fail the checks below.
    // The extra last column has no counterpart in the resource and is ignored. The type cells 1
    // and 15 become Bgm and Templates.
    Install("resource.csv", "id,os,type,name,hash,size,version,uri,unused\n"
                            "2,2,1,bgm001.acb.bytes," + std::string(64, 'b') + ",120,3,host/r,x\n"
                            "1,2,15,Pack_Title," + std::string(64, 'c') + ",4096,1,host/r,y\n");
    const auto read = MasterData::ReadResourceMetadata();
    ASSERT_TRUE(read.Ok()) << read.Error();
    ASSERT_EQ(MasterData::resourceList().size(), 2u);
    EXPECT_EQ(MasterData::resourceList()[0],
              MasterResource(2, 2, ResourceEnums::Bgm, "bgm001.acb.bytes", std::string(64, 'b'), 120, 3, "host/r"));
    EXPECT_EQ(MasterData::resourceList()[1].Type(), ResourceEnums::Templates);
}

struct GroupAttrCase {
    const char* what;
    int32_t groupId;
    Attribute expected;
};

class MasterDataGroupAttr : public MasterSetFixture, public testing::WithParamInterface<GroupAttrCase> {};

TEST_P(MasterDataGroupAttr, IsTheRecommendationOfTheGroupsFirstQuest) {
    // Group 1 has quest 1, which has a recommendation. Group 3 has quests 3 and 4, but just quest
    // 4 has one. The lookup must stop at quest 3 and not go on to the next quest of the group.
    InstallSampleSet({{"quest_recommended.csv", "id,quest_id,recommended_level,recommended_attr\n"
                                                "1,1,1,1\n2,4,1,2\n"},
                      {"quest.csv", "id,quest_group_id,difficulty,ap,player_exp,exp,glint,recommended_level,"
                                    "guest_user_group_id\n1,1,1,5,0,0,0,1,0\n3,3,1,5,0,0,0,1,0\n4,3,2,5,0,0,0,1,0\n"}});
    ASSERT_TRUE(MasterData::ReadMasterData().Ok());
    const MasterQuestGroup group(GetParam().groupId, 1, 0, "", 1, 1, RouteUnlockType::None);
    EXPECT_EQ(MasterData::GetQuestGroupAttr(group), GetParam().expected);
}

// Group 1 finds quest 1 with attribute 1, which is Fire. Group 3 has a first quest without a
// recommendation and group 9 has no quest; both give Wind, the fallback.
INSTANTIATE_TEST_SUITE_P(Cases, MasterDataGroupAttr,
                         testing::Values(GroupAttrCase{"FirstQuestRecommended", 1, Attribute::Fire},
                                         GroupAttrCase{"OnlyTheSecondQuestRecommended", 3, Attribute::Wind},
                                         GroupAttrCase{"NoQuestInTheGroup", 9, Attribute::Wind}),
                         testing_support::NameFromWhat());

TEST(MasterDataQuestComparer, KeepsOneQuestPerQuestGroup) {
    const auto quest = [](int32_t id, int32_t group) {
        return std::make_shared<const MasterQuest>(id, group, Difficulty::Normal, 5, 0, 0, 0, 1, 0);
    };
    // The same object serves as equality here and as both hash and equality in the set below. The
    // hash has to follow the quest group as well, or quests that compare equal could land in
    // different buckets and both be kept.
    const MasterData::QuestComparer comparer;
    EXPECT_TRUE(comparer(*quest(1, 7), *quest(2, 7)));
    EXPECT_FALSE(comparer(*quest(1, 7), *quest(1, 8)));
    // Comparing a quest with null gives false instead of reading through the null pointer.
    EXPECT_FALSE(comparer(quest(1, 7), nullptr));

    std::unordered_set<std::shared_ptr<const MasterQuest>, MasterData::QuestComparer, MasterData::QuestComparer> groups;
    // An insert does not replace an equal element: quest 1 takes group 7, quests 2 and 4 are
    // turned away, and quest 3 takes group 8, which leaves two entries.
    for (const auto& row : {quest(1, 7), quest(2, 7), quest(3, 8), quest(4, 7)}) groups.insert(row);
    ASSERT_EQ(groups.size(), 2u);
    // Quest 9 was not inserted. It is found through its group 7 and leads to quest 1.
    EXPECT_EQ((*groups.find(quest(9, 7)))->id(), 1) << "the first quest of a group stays";
}

}  // namespace
