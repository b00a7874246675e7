// In-app links: one table of word, parameters and effect (the scene and its forced flag, the
// preselection left, the popup, the address opened), and the addresses from server data that may leave
// the game.

#include "settings/links/Deeplink.h"

#include "QuestTreeRows.h"
#include "settings/links/DeeplinkMoves.h"
#include "state/SaveData.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryEnhancementData.h"
#include "state/session/TemporaryEventData.h"
#include "state/session/TemporaryPossessionData.h"
#include "state/session/TemporaryQuestData.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using SceneList::Scene;

/// Every move as a line: "scene <name>" (with " forced"), "information <link>", "external <address>".
class RecordedLinkMoves final : public DeeplinkMoves {
public:
    // The flag becomes part of the text, so a switch that lost its force differs from the expected
    // line: "scene Shop" is not "scene Shop forced".
    void NextScene(Scene scene, bool force) override {
        lines.push_back("scene " + SceneList::Name(scene) + (force ? " forced" : ""));
    }
    void OpenInformation(const std::string& link) override { lines.push_back("information " + link); }
    void OpenExternal(const std::string& address) override { lines.push_back("external " + address); }
    // Kept in call order; it stays empty when a link does nothing.
    std::vector<std::string> lines;
};

/// What each holder holds before a jump, so that a case shows what it changed.
constexpr int32_t HeldGachaGroup = 77;
// The held values differ from those the links set, or a change could not be told from no change: 5
// is neither the 1 of a playable episode nor the 0 an event link leaves, and 77 is not the 12 of
// the gacha row.
constexpr int32_t HeldEpisode = 5;
constexpr const char* HeldEventLink = "held";
constexpr auto HeldTopItem = EnhancementTopItem::None;
constexpr auto HeldCategory = PossessionCategory::SellEquipment;

// The defaults mean "left as it was", so a short row also claims that no holder changed. Rows are
// filled by position: to expect episode 1, a row must first repeat the held gacha group, top item,
// category and event link.
struct DeeplinkCase {
    const char* what;
    const char* link;
    const char* param_1;
    const char* param_2;
    std::vector<std::string> moves;
    int32_t gachaGroup = HeldGachaGroup;
    EnhancementTopItem topItem = HeldTopItem;
    PossessionCategory category = HeldCategory;
    const char* eventLink = HeldEventLink;
    int32_t episode = HeldEpisode;
};

// GoogleTest finds this by its name and prints the row's label in place of its bytes.
void PrintTo(const DeeplinkCase& row, std::ostream* out) { *out << row.what; }

// Gives each row the same small quest tree and the same held preselections, and records the moves
// instead of making them.
class DeeplinkJump : public quest_rows::QuestTreeTest, public testing::WithParamInterface<DeeplinkCase> {
protected:
    void SetUp() override {
        QuestTreeTest::SetUp();
        // Episode 1 is a main episode the user can play; episode 200001 an event episode whose period has ended.
        quest_rows::Symbol(1);
        quest_rows::Episode(1, 1, 1);
        quest_rows::Group(11, 1, 0);
        quest_rows::Quest(111, 11);
        // The period lies wholly in the year 2000, so it is over whatever day the test runs.
        // Episode 200001 refers to it by its number 9.
        quest_rows::Period(9, "2000-01-01 00:00:00", "2000-02-01 00:00:00");
        quest_rows::EventEpisode(200001, 9, 1);
        quest_rows::Group(21, 200001, 0);
        quest_rows::EventQuest(211, 21, 0);
        // Comes after all the rows, since the tree is built from them: quest 111 belongs to group
        // 11 of episode 1, quest 211 to group 21 of episode 200001.
        SaveQuestTree::Build();
        // The resets come before the held values are set; afterwards they would wipe them.
        TemporaryData::Reset();
        TemporaryEventData::Reset();
        TemporaryData::GachaBannerLinkNumber() = HeldGachaGroup;
        TemporaryData::QuestData().episode_id = HeldEpisode;
        TemporaryEventData::BannaerLinkQuestEvent() = HeldEventLink;
        TemporaryEnhancementData::SelectedTopItem() = HeldTopItem;
        TemporaryPossessionData::DeeplinkCategory() = HeldCategory;
    }
    // These holders outlive the fixture, so what a link left there would otherwise reach the next
    // test.
    void TearDown() override {
        TemporaryData::Reset();
        TemporaryEventData::Reset();
        TemporaryEnhancementData::Reset();
        TemporaryPossessionData::Reset();
        QuestTreeTest::TearDown();
    }
    RecordedLinkMoves moves;
};

TEST_P(DeeplinkJump, MovesAndLeavesItsPreselection) {
    const DeeplinkCase& row = GetParam();
    // Guards the meaning of the quest rows: without one playable and one closed episode, a row
    // could pass for the wrong reason.
    ASSERT_TRUE(quest_rows::EpisodeNode(1)->IsChallengeable());
    ASSERT_FALSE(quest_rows::EpisodeNode(200001)->IsChallengeable());
    // The fourth argument replaces the real moves, so no scene is switched and no address opened.
    Deeplink::Jump(row.link, row.param_1, row.param_2, moves);
    // Compares number, order and text of the moves. An empty list means that the link was refused
    // or its word not known.
    EXPECT_EQ(moves.lines, row.moves);
    // Only a whole number that fits is taken: "12" replaces 77, while "12a" and an empty text
    // leave 77 and open nothing. 4294967296 is 2 to the 32nd; cut to 32 bits it would become 0, so
    // it must be refused, not shortened.
    EXPECT_EQ(TemporaryData::GachaBannerLinkNumber(), row.gachaGroup);
    // Five enhancement paths lead to the same scene, EnhancementBaseSelect, so this holder is what
    // tells them apart. The plain "enhancement" link opens the top scene and leaves the holder
    // alone.
    EXPECT_EQ(TemporaryEnhancementData::SelectedTopItem(), row.topItem);
    // An empty parameter opens the possession scene with the category held before; "/character"
    // sets it. "/character/" matches nothing, so neither scene nor category changes.
    EXPECT_EQ(TemporaryPossessionData::DeeplinkCategory(), row.category);
    // An event link keeps its parameter as text, be it "3" or a word. An empty parameter still
    // counts as a choice: it replaces the held text with an empty one and opens the map.
    EXPECT_EQ(TemporaryEventData::BannaerLinkQuestEvent(), row.eventLink);
    // "/episode/1" sets 1, as that episode can be played. A closed or unknown episode, 200001 or
    // 99, still opens the map but leaves 5, while "/episode/1a" opens nothing. An event link sets
    // 0, so an earlier episode choice does not stay beside the event.
    EXPECT_EQ(TemporaryData::QuestData().episode_id, row.episode);
}

using Top = EnhancementTopItem;
using Category = PossessionCategory;

// Paths are not all compared alike: "/combine/1" is refused because alchemy needs the whole text,
// while "/exchange/3" opens the exchange because the shop looks at the beginning only. Letter case
// differs too: the link's word must match exactly, so "Event" does nothing, but the scheme of an
// address may be in capitals. "app_external" ignores its first parameter, so an address given only
// there opens nothing.
INSTANTIATE_TEST_SUITE_P(
    Words, DeeplinkJump,
    testing::Values(
        DeeplinkCase{"alchemy_top", "alchemy", "", "", {"scene AlchemyTop forced"}},
        DeeplinkCase{"alchemy_combine", "alchemy", "/combine", "", {"scene AlchemyCombine forced"}},
        DeeplinkCase{"alchemy_other", "alchemy", "/combine/1", "", {}},
        DeeplinkCase{"enhancement_top", "enhancement", "", "", {"scene EnhancementTop forced"}},
        DeeplinkCase{"enhancement_character", "enhancement", "/enhancement/character", "",
                     {"scene EnhancementBaseSelect forced"}, HeldGachaGroup, Top::EnhancementCharacter},
        DeeplinkCase{"enhancement_element_stone", "enhancement", "/enhancement/element_stone", "",
                     {"scene EnhancementBaseSelect forced"}, HeldGachaGroup, Top::EnhancementElementStone},
        DeeplinkCase{"enhancement_equipment", "enhancement", "/enhancement/equipment", "",
                     {"scene EnhancementBaseSelect forced"}, HeldGachaGroup, Top::EnhancementEquipment},
        DeeplinkCase{"awakening_character", "enhancement", "/awakening/character", "",
                     {"scene EnhancementBaseSelect forced"}, HeldGachaGroup, Top::AwakeningCharacter},
        DeeplinkCase{"awakening_element_stone", "enhancement", "/awakening/element_stone", "",
                     {"scene EnhancementBaseSelect forced"}, HeldGachaGroup, Top::AwakeningElementStone},
        DeeplinkCase{"enhancement_other", "enhancement", "/enhancement", "", {}},
        DeeplinkCase{"event_period", "event", "3", "", {"scene QuestMap forced"}, HeldGachaGroup, HeldTopItem,
                     HeldCategory, "3", 0},
        DeeplinkCase{"event_attribute_boss_battle_kept_as_text", "event", "attribute_boss_battle", "",
                     {"scene QuestMap forced"}, HeldGachaGroup, HeldTopItem, HeldCategory, "attribute_boss_battle", 0},
        DeeplinkCase{"event_empty_opens_the_map_without_an_event", "event", "", "", {"scene QuestMap forced"},
                     HeldGachaGroup, HeldTopItem, HeldCategory, "", 0},
        DeeplinkCase{"gacha_group", "gacha", "12", "", {"scene Gacha forced"}, 12},
        DeeplinkCase{"gacha_not_a_number", "gacha", "12a", "", {}},
        DeeplinkCase{"gacha_beyond_32_bits", "gacha", "4294967296", "", {}},
        DeeplinkCase{"gacha_empty", "gacha", "", "", {}},
        DeeplinkCase{"information_notice", "information", "/1", "", {"information /1"}},
        DeeplinkCase{"information_empty", "information", "", "", {}},
        DeeplinkCase{"mypage_on_home_rebuilds_it", "mypage", "ignored", "", {"scene MyPage forced"}},
        DeeplinkCase{"possession_keeps_its_category", "possession", "", "", {"scene Possession forced"}},
        DeeplinkCase{"possession_character", "possession", "/character", "", {"scene Possession forced"},
                     HeldGachaGroup, HeldTopItem, Category::Character},
        DeeplinkCase{"possession_element_stone", "possession", "/element_stone", "", {"scene Possession forced"},
                     HeldGachaGroup, HeldTopItem, Category::ElementStone},
        DeeplinkCase{"possession_equipment", "possession", "/equipment", "", {"scene Possession forced"},
                     HeldGachaGroup, HeldTopItem, Category::Equipment},
        DeeplinkCase{"possession_character_as_a_whole_text", "possession", "/character/", "", {}},
        DeeplinkCase{"quest_playable_episode", "quest", "/episode/1", "", {"scene QuestMap forced"}, HeldGachaGroup,
                     HeldTopItem, HeldCategory, HeldEventLink, 1},
        DeeplinkCase{"quest_episode_held_but_not_playable", "quest", "/episode/200001", "", {"scene QuestMap forced"}},
        DeeplinkCase{"quest_episode_not_held", "quest", "/episode/99", "", {"scene QuestMap forced"}},
        DeeplinkCase{"quest_episode_not_a_number", "quest", "/episode/1a", "", {}},
        DeeplinkCase{"quest_episode_beyond_32_bits", "quest", "/episode/99999999999", "", {}},
        DeeplinkCase{"quest_other", "quest", "/map", "", {"scene QuestMap forced"}},
        DeeplinkCase{"quest_empty", "quest", "", "", {"scene QuestMap forced"}},
        DeeplinkCase{"shop_top", "shop", "", "", {"scene Shop forced"}},
        DeeplinkCase{"shop_exchange", "shop", "/exchange", "", {"scene ExchangeTop forced"}},
        DeeplinkCase{"shop_exchange_prefix", "shop", "/exchange/3", "", {"scene ExchangeTop forced"}},
        DeeplinkCase{"shop_other", "shop", "/gem", "", {}},
        DeeplinkCase{"external_https", "external", "https://quillhaven.example/news", "",
                     {"external https://quillhaven.example/news"}},
        DeeplinkCase{"external_http_in_capitals", "external", "HTTP://quillhaven.example", "",
                     {"external HTTP://quillhaven.example"}},
        DeeplinkCase{"external_ftp_refused", "external", "ftp://quillhaven.example/file", "", {}},
        DeeplinkCase{"external_script_refused", "external", "javascript:alert(1)", "", {}},
        DeeplinkCase{"external_empty", "external", "", "", {}},
        DeeplinkCase{"app_external_second_parameter", "app_external", "ignored", "https://store.example/app",
                     {"external https://store.example/app"}},
        DeeplinkCase{"app_external_with_only_the_first_parameter", "app_external", "https://store.example/app", "", {}},
        DeeplinkCase{"app_external_intent_refused", "app_external", "", "intent://scan/#Intent;end", {}},
        DeeplinkCase{"word_in_other_letter_case", "Event", "3", "", {}},
        DeeplinkCase{"word_in_capitals", "GACHA", "12", "", {}},
        DeeplinkCase{"unknown_word", "friend", "", "", {}}),
    testing_support::NameFromWhat{});

// An address as it could come from server data, and whether it may be handed to the platform.
struct AddressCase {
    const char* what;
    const char* address;
    bool openable;
};

// Needs no game state: the answer depends on the text alone.
class DeeplinkAddress : public testing::TestWithParam<AddressCase> {};

TEST_P(DeeplinkAddress, LeavesTheGameOnlyForHttpAndHttpsWithAHost) {
    EXPECT_EQ(Deeplink::IsOpenableAddress(GetParam().address), GetParam().openable);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, DeeplinkAddress,
    testing::Values(AddressCase{"https", "https://quillhaven.example/a?b=c#d", true},
                    AddressCase{"http_with_port", "http://127.0.0.1:8080/", true},
                    AddressCase{"mixed_case_scheme", "hTTpS://quillhaven.example", true},
                    AddressCase{"no_host", "https://", false},
                    AddressCase{"a_path_for_a_host", "https:///etc/passwd", false},
                    AddressCase{"no_slashes", "https:quillhaven.example", false},
                    AddressCase{"file", "file:///etc/passwd", false},
                    AddressCase{"ftp", "ftp://quillhaven.example", false},
                    AddressCase{"mailto", "mailto:someone@quillhaven.example", false},
                    AddressCase{"a_scheme_ending_in_http", "xhttp://quillhaven.example", false},
                    AddressCase{"a_blank_inside", "https://quillhaven.example/a b", false},
                    AddressCase{"a_line_break_inside", "https://quillhaven.example/\n--help", false},
                    AddressCase{"an_option_for_the_opener", "-https://quillhaven.example", false},
                    AddressCase{"empty", "", false}),
    testing_support::NameFromWhat{});

}  // namespace
