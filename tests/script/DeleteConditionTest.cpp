/*
 * Checks a condition made of event tags: it matches when each of its tags occurs among those an
 * event carries, whatever their order and whatever else is there. Conditions are built from one
 * first tag and then extended one by one.
 */
#include "script/DeleteCondition.h"

#include "support/CaseNames.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

using Tags = std::vector<GameEventTag>;
using testing::ElementsAre;

// A value counted on from TagActionScript, to show that matching needs no named enumerator.
const GameEventTag Section = static_cast<GameEventTag>(static_cast<uint32_t>(GameEventTag::TagActionScript) + 3);

struct MatchCase {
    const char* what;
    Tags condition;  // the first tag, then each And
    Tags event;
    bool matches;
    // GoogleTest finds this by argument lookup and prints the case's name instead of its raw
    // bytes.
    friend void PrintTo(const MatchCase& c, std::ostream* os) { *os << c.what; }
};

// The list must not be empty, as its first tag goes to the constructor.
DeleteCondition Build(const Tags& tags) {
    DeleteCondition condition(tags.front());
    for (std::size_t i = 1; i < tags.size(); ++i) condition.And(tags[i]);
    return condition;
}

class DeleteConditionMatch : public testing::TestWithParam<MatchCase> {};

TEST_P(DeleteConditionMatch, MatchesWhenTheEventCarriesEveryTag) {
    EXPECT_EQ(Build(GetParam().condition).isMatch(GetParam().event), GetParam().matches);
}

using enum GameEventTag;
// The doubled event tag guards against counting hits: {Damage, Damage} holds two tags, as many as
// the condition, yet Player is missing.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteConditionMatch,
    testing::Values(MatchCase{"AllTagsAmongOthers", {Damage, Player, Damage}, {Player, Damage, Attack}, true},
                    MatchCase{"OneTagMissing", {Damage, Player, Damage}, {Damage}, false},
                    MatchCase{"OrderDoesNotMatter", {Damage, Player}, {Attack, Player, Damage}, true},
                    MatchCase{"ADoubledEventTagIsStillOne", {Damage, Player}, {Damage, Damage}, false},
                    MatchCase{"NoTagsAtAll", {Damage}, {}, false},
                    MatchCase{"OneTagMatchesWhateverElse", {Bullet}, {Debug, Bullet, Finish, Section}, true},
                    MatchCase{"OneTagAlone", {Bullet}, {Bullet}, true},
                    MatchCase{"OneTagAbsent", {Bullet}, {Debug, Finish}, false},
                    MatchCase{"AnUnnamedSectionTag", {Section}, {Debug, Section}, true}),
    testing_support::NameFromWhat{});

TEST(DeleteCondition, AndKeepsEachTagOnceInTheOrderFirstGiven) {
    DeleteCondition condition(GameEventTag::Damage);
    // And returns the condition itself, so calls can be chained; the second Damage adds nothing.
    EXPECT_EQ(&condition.And(GameEventTag::Player).And(GameEventTag::Damage), &condition);
    EXPECT_THAT(condition.Tags(), ElementsAre(GameEventTag::Damage, GameEventTag::Player));
}

}  // namespace
