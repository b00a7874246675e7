// The receive log of taken presents in the persistent store.

#include "state/possession/SavePresentReceiveLog.h"

#include "state/GameConfig.h"
#include "state/PlayerCaches.h"
#include "state/possession/SavePresent.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Midnight of a January day in 2001 plus an offset, in local time without a zone. Fixed dates keep
// the tick numbers in the expected text constant on any machine.
DateTime ReceiveLogAt(int day, std::chrono::seconds time = 0s) {
    return DateTime{date::local_days{date::year{2001} / 1 / day}} + time;
}

// Gives each test an empty store in a temporary folder. The path is set after the reset, and the
// data folder is created before anything is written. TearDown drops the cached state while the
// folder member still exists.
struct SavePresentReceiveLogTest : testing::Test {
    void SetUp() override {
        GameConfig::Reset();
        PlayerCaches::Reset();
        GameConfig::SetPersistentDataPath(folder.Path().string());
        std::filesystem::create_directories(folder.Path() / "data");
    }
    void TearDown() override {
        PlayerCaches::Reset();
        GameConfig::Reset();
    }
    TempFolder folder;
};

// A present without an expiry, which the log stores as zero ticks.
std::shared_ptr<SavePresent> Taken() {
    auto present = std::make_shared<SavePresent>();
    present->id = 12;
    present->present_id = 5;
    present->present_type = net::wire::PresentType::Material;
    present->present_num = 3;
    present->text = "For you";
    present->created_time = ReceiveLogAt(1);
    present->received_time = ReceiveLogAt(2, 1s);
    return present;
}

TEST_F(SavePresentReceiveLogTest, WritesTheMembersInTheirOrderAndSavesTheStoreAtOnce) {
    // Times are written as ticks and the type as its number. The received time is one day and one
    // second after the created one: 86401 seconds times 10,000,000 is the 864010000000 between the
    // two values.
    SavePresentReceiveLog::Write({Taken()});
    const std::string expected =
        R"({"content":[{"id":12,"present_id":5,"present_type":2,"present_num":3,"text":"For you",)"
        R"("expire_time_ticks":0,"created_time_ticks":631139040000000000,"received_time_ticks":631139904010000000}]})";
    EXPECT_EQ(PlayerCaches::GetString("PresentReceiveLog"), expected);
    // Dropping the memory copy and loading again shows that Write itself saved the store; no
    // separate save call is made.
    PlayerCaches::Reset();
    PlayerCaches::Load();
    EXPECT_EQ(PlayerCaches::GetString("PresentReceiveLog"), expected);
}

TEST_F(SavePresentReceiveLogTest, ReadGivesBackTheListWithItsTimesRebuilt) {
    auto limited = Taken();
    limited->id = 13;
    limited->expire_time = ReceiveLogAt(3);
    SavePresentReceiveLog::Write({Taken(), limited});
    const auto read = SavePresentReceiveLog::Read();
    ASSERT_TRUE(read.Ok()) << read.Error();
    ASSERT_EQ(read->size(), 2u);
    const SavePresent& first = *(*read)[0];
    EXPECT_EQ(first.id, 12);
    EXPECT_EQ(first.present_type, net::wire::PresentType::Material);
    EXPECT_EQ(first.text, "For you");
    EXPECT_EQ(first.created_time, ReceiveLogAt(1));
    EXPECT_EQ(first.received_time, ReceiveLogAt(2, 1s));
    // Zero ticks come back as no expiry, not as a date in year one.
    EXPECT_EQ(first.expire_time, std::nullopt);
    EXPECT_EQ((*read)[1]->expire_time, ReceiveLogAt(3));
}

// A key that was never written counts as an empty log and a success, unlike a stored text that
// can't be read.
TEST_F(SavePresentReceiveLogTest, ReadWithNothingStoredGivesAnEmptyList) {
    const auto read = SavePresentReceiveLog::Read();
    ASSERT_TRUE(read.Ok()) << read.Error();
    EXPECT_TRUE(read->empty());
}

class SavePresentReceiveLogBroken : public SavePresentReceiveLogTest, public testing::WithParamInterface<const char*> {};

TEST_P(SavePresentReceiveLogBroken, ReadOfAStoredTextThatIsNotTheLogFails) {
    PlayerCaches::SetString("PresentReceiveLog", GetParam());
    EXPECT_FALSE(SavePresentReceiveLog::Read().Ok());
}

// The texts break the log at different depths: cut-off JSON, a list at the top, an object as
// content, a number as an entry, and an id given as text where a number is required. One bad entry
// fails the whole read.
INSTANTIATE_TEST_SUITE_P(Texts, SavePresentReceiveLogBroken,
                         testing::Values("{\"content\":[", "[]", R"({"content":{}})", R"({"content":[3]})",
                                         R"({"content":[{"id":"12"}]})"));

}  // namespace
