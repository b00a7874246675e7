// The lineups that go into a quest: the recommended members with their stones and equipment, and the
// guests placed by the episode's member count.

#include "state/possession/PartyQueries.h"

#include "PossessionRows.h"
#include "QuestTreeRows.h"
#include "content/MasterQuestRecommended.h"
#include "state/SaveEquipment.h"
#include "state/possession/PossessionAnswers.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "state/possession/SaveGuestUser.h"
#include "state/possession/SaveParty.h"
#include "support/CaseNames.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace possession_rows;
using Lineup = std::vector<std::shared_ptr<SaveParty>>;
using Ids = std::vector<int32_t>;

// BuildQuest gives the quest this id, and GuestGroup and ConditionGroup below link the quest row
// to its guests and the episode row to its conditions.
constexpr int32_t QuestId = 1;
constexpr int32_t GuestGroup = 1;
constexpr int32_t ConditionGroup = 5;

// The first call for an id decides its master row. A later call with another attribute or rarity
// changes nothing, so a character that Guests placed beforehand stays None and R whatever Own is
// given.
void Chara(int32_t id, Attribute attribute = Attribute::None, Rarity rarity = Rarity::R) {
    if (!MasterData::charaList().contains(id)) AddChara(id, 100, attribute, rarity);
}

/// An owned character whose hp + attack + defense is total.
void Own(int32_t id, int32_t charaId, int32_t total, Attribute attribute = Attribute::None, Rarity rarity = Rarity::R) {
    Chara(charaId, attribute, rarity);
    auto character = std::make_shared<SaveCharacter>();
    character->id = id;
    character->chara_id = charaId;
    // The other 20 points are attack and defense, so 500 becomes 480 + 10 + 10. A total under 20
    // makes hp negative, -10 for a total of 10, and the sum still comes out right, which is what
    // the sorting tests need.
    character->hp = total - 20;
    character->attack = 10;
    character->defense = 10;
    SaveData::CharacterList().push_back(character);
}

void OwnStoneOfKind(int32_t id, Attribute attribute, Rarity rarity, int32_t skillLevel) {
    // Each stone gets a master row of its own, 112 for stone 12, because attribute and rarity are
    // held there while the skill level is held on the saved stone.
    const int32_t masterId = 100 + id;
    MasterData::elementStoneList().insert_or_assign(
        masterId, std::make_shared<MasterElementStone>(masterId, "Stone", attribute, rarity, 1, 1.0f, 10, 501, 502,
                                                       503, 504, ""));
    auto stone = std::make_shared<SaveElementStone>();
    stone->id = id;
    stone->element_stone_id = masterId;
    stone->skill_level = skillLevel;
    SaveData::ElementStoneList().push_back(stone);
}

// Rarity goes to a master row made for this piece alone and the total to the saved stats, 300
// becoming 298 + 1 + 1, so a test can vary the two sort keys independently.
void OwnEquipment(int32_t id, int32_t total, Rarity rarity = Rarity::R) {
    const int32_t masterId = 100 + id;
    MasterData::equipmentList().insert_or_assign(
        masterId, std::make_shared<MasterEquipment>(masterId, 1, "Sword", EquipmentCategory::Weapon, rarity,
                                                    AttackType::Attack, 100, 199, 200, 299, 300, 399, 100, 5, 0, 0.0f,
                                                    100, 150, 10, 50, 0, "", 0));
    auto piece = std::make_shared<SaveEquipment>();
    piece->id = id;
    piece->equipment_id = masterId;
    piece->hp = total - 2;
    piece->attack = 1;
    piece->defense = 1;
    SaveData::EquipmentList().push_back(piece);
}

struct PartyQueriesTest : PossessionTest {
    void SetUp() override {
        PossessionTest::SetUp();
        // Comes after the base has emptied the stores. TearDown passes null to
        // SetQuestProgressPossessions before the base empties them again, so what is set there
        // does not carry over to the next test.
        PossessionAnswers::Register();
    }
    void TearDown() override {
        SetQuestProgressPossessions(nullptr);
        PossessionTest::TearDown();
    }

    /// One quest lending guest group 1, whose group's enemies are Fire (Water has the advantage); a member
    /// count of 0 sets no condition.
    static void BuildQuest(int32_t maxMembers = 0, const Ids& banned = {}, const Ids& essential = {}) {
        quest_rows::Symbol(1);
        quest_rows::Episode(1, 1, 1, 1, ConditionGroup);
        quest_rows::Group(1, 1, 0);
        quest_rows::Quest(QuestId, 1, Difficulty::Normal, GuestGroup);
        if (maxMembers != 0) quest_rows::Condition(ConditionGroup, MasterQuestCondition::TYPE_CHARA_COUNT, maxMembers);
        for (const int32_t id : banned)
            quest_rows::Condition(ConditionGroup, MasterQuestCondition::TYPE_MYSELF_CHARA_IGNORE, id);
        for (const int32_t id : essential)
            quest_rows::Condition(ConditionGroup, MasterQuestCondition::TYPE_MYSELF_CHARA_INCLUDE, id);
        MasterData::masterQuestRecommended().insert_or_assign(
            QuestId, std::make_shared<MasterQuestRecommended>(1, QuestId, 1, static_cast<int32_t>(Attribute::Fire)));
        // Building reads the quest rows placed above, so it has to follow them.
        SaveQuestTree::Build();
    }

    static void Guests(const Ids& charaIds) {
        for (size_t i = 0; i < charaIds.size(); ++i) {
            Chara(charaIds[i]);
            // Guest ids count from 1 in the order of charaIds, so the first guest is
            // GuestUserList().at(1), which a test below looks up. The saved guests are created
            // after the loop, once all the rows are in place.
            MasterData::guestUser().push_back(std::make_shared<MasterGuestUser>(
                static_cast<int32_t>(i) + 1, GuestGroup, charaIds[i], 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
        }
        SaveGuestUser::CreateSaveGuestUser();
    }

    static Ids CharacterIds(const Lineup& lineup) {
        Ids ids;
        for (const auto& entry : lineup) ids.push_back(entry->user_character_id);
        return ids;
    }
};

// Character 102 has the highest total, 9999, but is banned. 103 is essential and leads with a
// total of 10, then comes 104 because a guest brings it, then 105 because Water beats the quest's
// Fire. One of the four places is left, and 101 with 500 takes it from 106 with 40.
TEST_F(PartyQueriesTest, BannedCharactersNeverComeEssentialOnesFirstThenTheGuestsCharacterAndTheAdvantage) {
    BuildQuest(0, {102}, {103});
    Guests({104});
    Own(1, 101, 500);
    Own(2, 102, 9999);
    Own(3, 103, 10);
    Own(4, 104, 20);
    Own(5, 105, 30, Attribute::Water);
    Own(6, 106, 40, Attribute::Fire);
    EXPECT_EQ(CharacterIds(PartyQueries::GetRecommendParties(QuestId)), (Ids{3, 4, 5, 1}));
}

// The total of 301 leads and the three with 300 follow: LE puts 2 first, and the higher user id
// puts 3 before 1. Character 5 is LE too but has only 299, and the lineup ends at four.
TEST_F(PartyQueriesTest, OtherCharactersSortByStatusTotalThenRarityThenUserId) {
    BuildQuest();
    Own(1, 101, 300);
    Own(2, 102, 300, Attribute::None, Rarity::LE);
    Own(3, 103, 300);
    Own(4, 104, 301);
    Own(5, 105, 299, Attribute::None, Rarity::LE);
    EXPECT_EQ(CharacterIds(PartyQueries::GetRecommendParties(QuestId)), (Ids{4, 2, 3, 1}));
}

TEST_F(PartyQueriesTest, ElementStonesSortByAdvantageRarityLevelAndId) {
    BuildQuest();
    // Totals of 99 down to 96 fix the order of the members, so the stones below are read off in
    // the order they were handed out.
    for (int32_t id = 1; id <= 4; ++id) Own(id, 100 + id, 100 - id);
    OwnStoneOfKind(11, Attribute::Fire, Rarity::LE, 9);
    OwnStoneOfKind(12, Attribute::Water, Rarity::R, 1);
    OwnStoneOfKind(13, Attribute::Fire, Rarity::SR, 1);
    OwnStoneOfKind(14, Attribute::Fire, Rarity::SR, 5);
    OwnStoneOfKind(15, Attribute::Fire, Rarity::SR, 5);
    Ids stones;
    for (const auto& entry : PartyQueries::GetRecommendParties(QuestId)) stones.push_back(entry->user_element_stone_id);
    // Water wins despite the lowest rarity and level, then LE, then the two SR stones of level 5
    // with the higher id first. Stone 13 of level 1 finds no member left.
    EXPECT_EQ(stones, (Ids{12, 11, 15, 14}));
}

TEST_F(PartyQueriesTest, StonesAndEquipmentGoToTheMembersInTheirSortedOrderUntilTheyRunOut) {
    BuildQuest(3);
    Own(1, 101, 30);
    Own(2, 102, 20);
    Own(3, 103, 10);
    OwnStoneOfKind(11, Attribute::Fire, Rarity::R, 1);
    OwnStoneOfKind(12, Attribute::Water, Rarity::R, 1);
    OwnEquipment(31, 100);
    OwnEquipment(32, 300);
    OwnEquipment(33, 200);
    OwnEquipment(34, 200, Rarity::LE);
    OwnEquipment(35, 50);
    OwnEquipment(36, 200);
    OwnEquipment(37, 10);
    const auto lineup = PartyQueries::GetRecommendParties(QuestId);
    ASSERT_EQ(CharacterIds(lineup), (Ids{1, 2, 3}));
    std::vector<Ids> worn;
    Ids stones;
    for (const auto& entry : lineup) {
        worn.push_back({entry->user_equipment_id_1, entry->user_equipment_id_2, entry->user_equipment_id_3});
        stones.push_back(entry->user_element_stone_id);
    }
    EXPECT_EQ(stones, (Ids{12, 11, 0}));
    // Sorted by total, rarity and id the pieces run 32, 34, 36, 33, 31, 35, 37. A member takes
    // three in a row before the next one gets any, so the last has 37 alone, and 0 marks an empty
    // slot.
    EXPECT_EQ(worn, (std::vector<Ids>{{32, 34, 36}, {33, 31, 35}, {37, 0, 0}}));
}

TEST_F(PartyQueriesTest, TheRecommendedOwnCopyOfAGuestComesFirstAndStandsInForIt) {
    BuildQuest(3);
    Guests({201});
    Own(1, 101, 900);
    // By its total of 10 this copy would sort last; it leads because guest 201 is the same
    // character.
    Own(2, 201, 10);
    Own(3, 103, 500);
    const auto lineup = PartyQueries::GetRecommendParties(QuestId);
    ASSERT_EQ(CharacterIds(lineup), (Ids{2, 1, 3}));
    const auto placed = PartyQueries::GetPartiesIncludedGuest(lineup, QuestId, true);
    ASSERT_EQ(placed.size(), 4u);
    // The entries are compared as pointers, so the given objects themselves have to come back, not
    // copies of them.
    EXPECT_EQ(Lineup(placed.begin(), placed.begin() + 3), lineup);
    EXPECT_EQ(std::find(placed.begin(), placed.end(), SaveData::GuestUserList().at(1)->party), placed.end())
        << "the guest is not placed";
    EXPECT_EQ(placed.back()->GetCharacter(), nullptr);
}

// BuildQuest is not called, so the tree has no such quest, yet the guest query still has to return
// four places with the given entry first.
TEST_F(PartyQueriesTest, AQuestTheTreeLacksRecommendsNothingAndLeavesTheLineupPadded) {
    Own(1, 101, 10);
    EXPECT_TRUE(PartyQueries::GetRecommendParties(QuestId).empty());
    auto member = std::make_shared<SaveParty>();
    member->user_character_id = 1;
    const auto placed = PartyQueries::GetPartiesIncludedGuest({member}, QuestId, true);
    ASSERT_EQ(placed.size(), 4u);
    EXPECT_EQ(placed.front(), member);
}

struct GuestCase {
    const char* what;
    /// 0: no condition, so four.
    int32_t maxMembers;
    Ids guestCharas;
    /// The given lineup's characters; 0 is an entry without one.
    Ids memberCharas;
    // With a guest in the third place, the fourth goes to m2 when this is set, as the members move
    // up, and to m3 when it is not.
    bool recommended;
    /// "m<i>" the given entry i, "g<j>" the party of guest j, "e" a new empty entry.
    std::vector<std::string> expected;
};

struct PartyQueriesGuests : PartyQueriesTest, testing::WithParamInterface<GuestCase> {};

TEST_P(PartyQueriesGuests, PlaceTheGuestsByTheMemberCountsSlotOrder) {
    BuildQuest(GetParam().maxMembers);
    Guests(GetParam().guestCharas);
    Lineup given;
    for (size_t i = 0; i < GetParam().memberCharas.size(); ++i) {
        auto entry = std::make_shared<SaveParty>();
        if (const int32_t chara = GetParam().memberCharas[i]; chara != 0) {
            entry->user_character_id = static_cast<int32_t>(i) + 1;
            Own(entry->user_character_id, chara, 100);
        }
        given.push_back(entry);
    }
    const auto guests = SaveData::QuestList().at(QuestId)->GetGuestUsers();
    std::vector<std::string> seen;
    // Entries are recognised by pointer, the given ones first. A null entry, or an unknown one
    // that has a character, becomes "?", which matches no case.
    for (const auto& entry : PartyQueries::GetPartiesIncludedGuest(given, QuestId, GetParam().recommended)) {
        const auto member = std::find(given.begin(), given.end(), entry);
        const auto guest = std::find_if(guests.begin(), guests.end(), [&](const auto& g) { return g->party == entry; });
        if (member != given.end()) seen.push_back("m" + std::to_string(member - given.begin()));
        else if (guest != guests.end()) seen.push_back("g" + std::to_string(guest - guests.begin()));
        else seen.push_back(entry && !entry->GetCharacter() ? "e" : "?");
    }
    EXPECT_EQ(seen, GetParam().expected);
}

// The member count decides the guests' places: 1 gives the first, 2 the second, 3 the third, and 4
// gives the third, second, first and fifth in turn. The fifth needs a given lineup of five, so
// with four entries g3 is left out. A guest whose character is already a member is passed over,
// and the next guest may take the place, as g1 does in the third.
INSTANTIATE_TEST_SUITE_P(
    Table, PartyQueriesGuests,
    testing::Values(
        GuestCase{"without guests the lineup is padded to four", 0, {}, {101, 102}, false, {"m0", "m1", "e", "e"}},
        GuestCase{"three members put one guest third", 3, {201}, {101, 102, 103}, false, {"m0", "m1", "g0", "e"}},
        GuestCase{"an own copy of the guest stands in for it", 3, {201}, {101, 201, 103}, false,
                  {"m0", "m1", "m2", "e"}},
        GuestCase{"four guests take the third second and first places", 4, {201, 202, 203, 204},
                  {101, 102, 103, 104}, false, {"g2", "g1", "g0", "m3"}},
        GuestCase{"a fifth entry opens the fifth place", 4, {201, 202, 203, 204}, {101, 102, 103, 104, 105}, false,
                  {"g2", "g1", "g0", "m3", "g3"}},
        GuestCase{"two members put the guest second", 2, {201}, {}, false, {"e", "g0", "e", "e"}},
        GuestCase{"one member takes only the first guest", 1, {201, 202}, {101}, false, {"g0", "e", "e", "e"}},
        GuestCase{"recommended members close up around the guest", 4, {201}, {101, 102, 103, 104}, true,
                  {"m0", "m1", "g0", "m2"}},
        GuestCase{"a lineup of the user keeps its fourth member", 4, {201}, {101, 102, 103, 104}, false,
                  {"m0", "m1", "g0", "m3"}},
        GuestCase{"a recommended copy stands in and the next guest takes an open place", 3, {201, 202},
                  {201, 101, 102}, true, {"m0", "m1", "g1", "e"}},
        GuestCase{"a member count beyond four places no guest", 6, {201}, {101, 102}, false, {"m0", "m1", "e", "e"}},
        GuestCase{"a member count beyond four in a recommended lineup", 6, {201}, {101, 102, 103, 104}, true,
                  {"m0", "m1", "m2", "m3"}}),
    testing_support::NameFromWhat{});

}  // namespace
