// Whether an exchange shop of the master data is open: its one row's period and its unlock episode.

#include "state/session/ExchangeOpening.h"

#include "QuestTreeRows.h"
#include "content/MasterData.h"
#include "content/MasterExchange.h"
#include "state/SaveData.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

namespace {

// Checks ExchangeOpening::IsOpenExchange for shop 5 against a server time fixed at midnight of 28
// December 2026. Each case says how many rows the shop has, their period and the state of the
// unlock episode; the test body turns that into master rows and, where needed, a quest tree before
// it asks. The shop is open only with exactly one row, within its period, and with its unlock
// episode cleared if it names one.
constexpr int32_t UnlockEpisodeId = 900;

enum class EpisodeState { Missing, NotCleared, Cleared };

struct OpeningCase {
    const char* what;
    int rows;
    const char* startAt;
    const char* endAt;
    int32_t unlockEpisodeId;
    EpisodeState episode;
    bool open;
};

// The rows must stand before Build, which makes the tree from them; only then is there a node to
// carry the cleared flag.
void AddEpisode(bool cleared) {
    quest_rows::Episode(UnlockEpisodeId, 1, 1);
    quest_rows::Group(1, UnlockEpisodeId, 0);
    quest_rows::Quest(1, 1);
    SaveQuestTree::Build();
    quest_rows::QuestNode(1)->cleared = cleared;
}

struct ExchangeOpeningTest : testing::TestWithParam<OpeningCase> {
    void SetUp() override {
        SaveData::Reset();
        MasterData::Reset();
        // The default application clock stands on the last server time.
        SaveData::ServerTime() = DateTime{date::local_days{date::year{2026} / 12 / 28}};
    }
    void TearDown() override {
        MasterData::Reset();
        SaveData::Reset();
    }
};

TEST_P(ExchangeOpeningTest, IsOpenWithinThePeriodOfItsOneRowOnceItsUnlockEpisodeIsCleared) {
    const auto& c = GetParam();
    // A row of another shop, in its period and without an unlock episode. A lookup that ignored
    // the shop id would find it and report NoRow as open.
    MasterData::exchange().push_back(
        std::make_shared<MasterExchange>(3, "2026-01-01 00:00:00", "2027-01-01 00:00:00", ExchangeType::Quest, 0));
    for (int i = 0; i < c.rows; ++i)
        MasterData::exchange().push_back(
            std::make_shared<MasterExchange>(5, c.startAt, c.endAt, ExchangeType::Event, c.unlockEpisodeId));
    // For Missing no tree is built at all, so an unlock id of 900 finds no episode and the shop
    // stays closed.
    if (c.episode != EpisodeState::Missing) AddEpisode(c.episode == EpisodeState::Cleared);
    EXPECT_EQ(ExchangeOpening::IsOpenExchange(5), c.open);
}

// Now equals the server time set in SetUp, which tests both edges: a period starting at that
// moment is open, one ending at it is already closed.
constexpr const char* Before = "2026-12-01 00:00:00";
constexpr const char* Now = "2026-12-28 00:00:00";
constexpr const char* After = "2026-12-31 00:00:00";

// An unlock id of 0 means no episode is required, which is why the first cases are open with the
// episode Missing. In TwoRows both rows would be open alone, yet the duplicate closes the shop.
INSTANTIATE_TEST_SUITE_P(
    Rows, ExchangeOpeningTest,
    testing::Values(OpeningCase{"WithinThePeriod", 1, Before, After, 0, EpisodeState::Missing, true},
                    OpeningCase{"StartingNow", 1, Now, After, 0, EpisodeState::Missing, true},
                    OpeningCase{"EndingNow", 1, Before, Now, 0, EpisodeState::Missing, false},
                    OpeningCase{"NotYetStarted", 1, After, After, 0, EpisodeState::Missing, false},
                    OpeningCase{"NoRow", 0, Before, After, 0, EpisodeState::Missing, false},
                    OpeningCase{"TwoRows", 2, Before, After, 0, EpisodeState::Missing, false},
                    OpeningCase{"UnlockEpisodeMissing", 1, Before, After, UnlockEpisodeId, EpisodeState::Missing, false},
                    OpeningCase{"UnlockEpisodeNotCleared", 1, Before, After, UnlockEpisodeId, EpisodeState::NotCleared,
                                false},
                    OpeningCase{"UnlockEpisodeCleared", 1, Before, After, UnlockEpisodeId, EpisodeState::Cleared, true}),
    testing_support::NameFromWhat{});

}  // namespace
