// Released episodes: the two persisted id lists, what each operation writes and logs.

#include "state/SaveReleaseEpisodeInfo.h"

#include "BookkeepingFixture.h"
#include "state/SaveData.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Released episode ids are kept as two JSON lists under separate PlayerCaches keys, and the tests
// compare what is in memory with what reached the file. Add and ClearEpisode save their changes,
// while Clear and ClearAllEpisode touch memory only. Restart shows the difference, because unsaved
// changes are lost there.
constexpr const char* EpisodeKey = "release_episode_list";
constexpr const char* CharacterKey = "release_character_episode_list";

struct SaveReleaseEpisodeInfoTest : BookkeepingFixture {
    SaveReleaseEpisodeInfo& info = SaveData::ReleaseEpiosdeInfo();
};

TEST_F(SaveReleaseEpisodeInfoTest, AFreshStoreReadsEmptyAndLogsNothing) {
    EXPECT_TRUE(info.Read().empty());
    EXPECT_FALSE(info.Exists());
    EXPECT_FALSE(info.ExistsEpisode());
    EXPECT_NE(logged.find("release_episode_list: Nothing"), std::string::npos);
    EXPECT_NE(logged.find("release_character_episode_list: Nothing"), std::string::npos);
}

TEST_F(SaveReleaseEpisodeInfoTest, AddAppendsToEachListThatLacksTheIdAndWritesTheFile) {
    // Only this list starts with 100005, so the second Add extends the other list alone. That is
    // why the two end in different orders.
    PlayerCaches::SetString(CharacterKey, R"({"list":[100005]})");
    info.Add(3);
    info.Add(100005);
    Restart();
    EXPECT_EQ(PlayerCaches::GetString(EpisodeKey), R"({"list":[3,100005]})");
    EXPECT_EQ(PlayerCaches::GetString(CharacterKey), R"({"list":[100005,3]})");
    // The log is emptied so that the matches below come from the repeated Add, which changes
    // neither list but still logs both.
    logged.clear();
    info.Add(3);
    Restart();
    EXPECT_EQ(PlayerCaches::GetString(EpisodeKey), R"({"list":[3,100005]})");
    EXPECT_NE(logged.find(R"(release_episode_list: {"list":[3,100005]})"), std::string::npos);
    EXPECT_NE(logged.find(R"(release_character_episode_list: {"list":[100005,3]})"), std::string::npos);
}

TEST_F(SaveReleaseEpisodeInfoTest, ClearForgetsTheMapsListInMemoryOnly) {
    info.Add(3);
    info.Clear();
    EXPECT_TRUE(info.Read().empty());
    EXPECT_EQ(info.ReadEpisode(), (std::vector<int32_t>{3}));
    Restart();
    EXPECT_EQ(info.Read(), (std::vector<int32_t>{3}));
    info.ClearAllEpisode();
    EXPECT_FALSE(info.ExistsEpisode());
    Restart();
    EXPECT_TRUE(info.ExistsEpisode());
}

TEST_F(SaveReleaseEpisodeInfoTest, ClearEpisodeRemovesEveryOccurrenceAndRewritesTheList) {
    PlayerCaches::SetString(CharacterKey, R"({"list":[5,3,5]})");
    info.ClearEpisode(5);
    Restart();
    EXPECT_EQ(PlayerCaches::GetString(CharacterKey), R"({"list":[3]})");
    // Removing an id that is not in the list leaves the stored text as it was.
    info.ClearEpisode(9);
    Restart();
    EXPECT_EQ(PlayerCaches::GetString(CharacterKey), R"({"list":[3]})");
}

TEST_F(SaveReleaseEpisodeInfoTest, AStoredTextThatIsNotTheRecordReadsEmpty) {
    PlayerCaches::SetString(EpisodeKey, "[3");
    // This text is valid JSON, but one element of the wrong type discards the whole list,
    // including the 3. Add then starts again from an empty list.
    PlayerCaches::SetString(CharacterKey, R"({"list":[3,"x"]})");
    EXPECT_TRUE(info.Read().empty());
    EXPECT_TRUE(info.ReadEpisode().empty());
    info.Add(4);
    EXPECT_EQ(info.Read(), (std::vector<int32_t>{4}));
}

}  // namespace
