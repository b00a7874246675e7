// The material selection's grid over the packed sample templates: what each kind lists, the taps that
// choose and drop, the numbers in the order chosen, the dimming once the base would be full, the lock
// registry dropping a pick, and auto-select from the favourites.

#include "roster/growth/EnhancementMaterialSelectPage.h"

#include "MaterialSelectFixture.h"
#include "content/MasterData.h"
#include "content/MasterGameConstant.h"
#include "roster/detail/LockRefreshPages.h"
#include "roster/growth/SaveEnhancementFavoritesOrder.h"
#include "state/SaveEquipment.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "state/possession/SaveParty.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using material_testing::Flow;
using material_testing::MaterialSelectTest;
using roster_testing::Swordsman;
using roster_testing::Sword;

// The bases use the ids 1 to 3 and the materials count up from 101, so an id in a failure message
// tells at once which of the two it is.
constexpr int32_t GridBaseCharacter = 1;
constexpr int32_t GridBaseStone = 2;
constexpr int32_t GridBaseEquipment = 3;
constexpr int32_t GridFirstMaterial = 101;
/// A test row: a weapon whose pieces cannot raise any skill.
constexpr int32_t GridNoSkillBlade = 39001;
/// A test row whose skill chance puts a stone at skill level 2 to 99.9 with one piece.
constexpr int32_t GridNearlyFullBlade = 39002;
/// A test row whose chance puts a stone at skill level 1 to 100.0 with one piece.
constexpr int32_t GridFullBlade = 39003;
/// A test row of the least experience and chance: twenty pieces fill no base.
constexpr int32_t GridLightBlade = 39004;

/// Lays the base of the flow: a character at level 1, an R stone at skill level 3, a sword at level 1.
void OwnGridBase(Flow flow) {
    // Has to run before Open, which is given the matching id from GridBaseIdOf. The two functions
    // branch on the flow in the same way and must be changed together.
    if (flow == Flow::EnhancementCharacter) roster_testing::OwnCharacter(GridBaseCharacter, Swordsman, 1);
    else if (flow == Flow::EnhancementElementStone) roster_testing::OwnStone(GridBaseStone, roster_testing::FlameStone, 1, 3);
    else roster_testing::OwnPiece(GridBaseEquipment, Sword, 1);
}
int32_t GridBaseIdOf(Flow flow) {
    return flow == Flow::EnhancementCharacter ? GridBaseCharacter : flow == Flow::EnhancementElementStone ? GridBaseStone : GridBaseEquipment;
}

// Drives the grid the way a player does. A test lays the base and the pieces in the save data,
// Open builds the page for a flow and a base id, and Tap chooses or drops. Results are read from
// Picks, the chosen ids in order, and from the thumbnails through NumberOf and Dimmed. The order
// matters: pieces, locks, worn slots and master rows are laid before Open unless a test is about a
// later change.
class EnhancementMaterialSelectPageTest : public MaterialSelectTest {
protected:
    void SetUp() override {
        MaterialSelectTest::SetUp();
        // A skip or a fatal failure in the base's SetUp only leaves that method, so both are asked
        // for here before master rows are added to a fixture that is not ready.
        if (IsSkipped() || HasFatalFailure()) return;
        material_testing::AddMasterEquipment(GridNoSkillBlade, 0, 0);
        // Against a stone at skill level 2 the 111 comes to 99.9, just short of full, while the
        // 100 of the next row comes to 100.0 against one at skill level 1. The pair marks both
        // sides of the limit.
        material_testing::AddMasterEquipment(GridNearlyFullBlade, 111, 5);
        material_testing::AddMasterEquipment(GridFullBlade, 100, 5);
        material_testing::AddMasterEquipment(GridLightBlade, 1, 5, 1);
        HoldGlint(100000);
    }
};

// The tests on this class run once for each of the three flows, so they may only expect what holds
// for a character, a stone and a piece of equipment alike.
class EnhancementMaterialSelectPageKind : public EnhancementMaterialSelectPageTest,
                                          public testing::WithParamInterface<Flow> {};

TEST_P(EnhancementMaterialSelectPageKind, NineteenChosenTakeOneMoreThenAllAreDimmedUntilOneIsDropped) {
    const Flow flow = GetParam();
    OwnGridBase(flow);
    // Light blades, so that the limit of twenty is what stops the choice and not a base that has
    // become full.
    const std::vector<int32_t> pieces = OwnPieces(GridFirstMaterial, 24, GridLightBlade);
    ASSERT_NO_FATAL_FAILURE(Open(flow, GridBaseIdOf(flow)));
    ASSERT_EQ(ListedIds().size(), pieces.size());
    // Only pieces in view have a thumbnail; for the others Thum gives null. The first two of these
    // are kept free for the taps below.
    std::vector<Thum205x115Extend*> built = Page().GetThums();
    ASSERT_GE(built.size(), 4u);
    // Nineteen chosen among the pieces whose thumbnails are not in view, then one tapped.
    std::vector<int32_t> chosen;
    for (int32_t id : pieces)
        if (!Thum(id) && chosen.size() < 19) chosen.push_back(id);
    // Tops up from the pieces in view when those out of view are fewer than nineteen. If 10 of the
    // 24 were in view, 14 would come from the first loop and 5 from here. Leaving out the two kept
    // ones, 22 pieces are available, so nineteen can always be reached.
    for (int32_t id : pieces)
        if (chosen.size() < 19 && id != IdOf(*built.front()) && id != IdOf(*built[1]))
            if (std::find(chosen.begin(), chosen.end(), id) == chosen.end()) chosen.push_back(id);
    ASSERT_EQ(chosen.size(), 19u);
    Choose(chosen);
    // Nineteen is still below the limit, so the page must report room before the twentieth is
    // tapped; otherwise the refusal further down would prove nothing.
    ASSERT_FALSE(EnhancementMaterialSelectPage::CurrentRoom().full);
    EXPECT_FALSE(Dimmed(*built.front()));
    ASSERT_NO_FATAL_FAILURE(Tap(IdOf(*built.front())));
    ASSERT_EQ(Picks().size(), 20u);
    EXPECT_EQ(Picks().back(), IdOf(*built.front()));
    // The number is the place in the order chosen, counted from 1, whatever the place in the grid.
    EXPECT_EQ(NumberOf(*built.front()), 20);
    // At twenty the chosen and the free ones look alike: both are dimmed, the free ones because
    // nothing more can be added.
    for (Thum205x115Extend* thum : Page().GetThums()) EXPECT_TRUE(Dimmed(*thum)) << IdOf(*thum);
    // A twenty-first is refused.
    ASSERT_NO_FATAL_FAILURE(Tap(IdOf(*built[1])));
    EXPECT_EQ(Picks().size(), 20u);
    // Dropping the last one undims the free ones; the chosen stay dimmed.
    ASSERT_NO_FATAL_FAILURE(Tap(IdOf(*built.front())));
    EXPECT_EQ(Picks().size(), 19u);
    // 0 stands for no number, which is what a thumbnail returns to when its piece is dropped.
    EXPECT_EQ(NumberOf(*built.front()), 0);
    for (Thum205x115Extend* thum : Page().GetThums()) {
        const bool picked = std::find(Picks().begin(), Picks().end(), IdOf(*thum)) != Picks().end();
        // With room again dimming means chosen. The comparison goes both ways, so a free piece
        // left dimmed fails as much as a chosen one that lit up.
        EXPECT_EQ(Dimmed(*thum), picked) << IdOf(*thum);
    }
}

TEST_P(EnhancementMaterialSelectPageKind, DroppingTheThirdOfFiveRenumbersTheFourthAndFifth) {
    const Flow flow = GetParam();
    OwnGridBase(flow);
    OwnPieces(GridFirstMaterial, 6, Sword);
    ASSERT_NO_FATAL_FAILURE(Open(flow, GridBaseIdOf(flow)));
    // Not in id order, so numbers that followed the grid or the ids instead of the taps would
    // fail.
    const std::vector<int32_t> order{103, 101, 106, 102, 105};
    for (int32_t id : order) ASSERT_NO_FATAL_FAILURE(Tap(id));
    ASSERT_EQ(Picks(), order);
    for (size_t at = 0; at < order.size(); ++at) EXPECT_EQ(NumberOf(*Thum(order[at])), static_cast<int32_t>(at) + 1);
    // A tap on a chosen piece drops it. 106 was third, so 102 moves from 4 to 3 and 105 from 5 to
    // 4, while 103 and 101 keep 1 and 2.
    ASSERT_NO_FATAL_FAILURE(Tap(106));
    EXPECT_EQ(Picks(), (std::vector<int32_t>{103, 101, 102, 105}));
    EXPECT_EQ(NumberOf(*Thum(106)), 0);
    EXPECT_EQ(NumberOf(*Thum(102)), 3);
    EXPECT_EQ(NumberOf(*Thum(105)), 4);
}

TEST_P(EnhancementMaterialSelectPageKind, NeverListsTheBaseWornOrHiddenPiecesAndDimsLockedOnesSilently) {
    const Flow flow = GetParam();
    OwnGridBase(flow);
    OwnPieces(GridFirstMaterial, 3, Sword);
    // In the character and stone flows the sword with id 3 is an ordinary free piece and must be
    // listed. In the equipment flow OwnGridBase has already laid it as the base.
    if (flow != Flow::EnhancementEquipment) roster_testing::OwnPiece(GridBaseEquipment, Sword, 1);
    const auto worn = roster_testing::OwnPiece(110, Sword, 1);
    // Placing the piece in a party slot is what makes it worn; the piece itself is an ordinary
    // sword.
    thum_testing::Slot(PartyAttribute::Fire, nullptr, worn);
    roster_testing::OwnPiece(111, roster_testing::ExperienceOrb, 1);
    roster_testing::OwnPiece(112, Sword, 1, 0, true);
    ASSERT_NO_FATAL_FAILURE(Open(flow, GridBaseIdOf(flow)));
    std::vector<int32_t> listed = ListedIds();
    // Sorted because this test is about which pieces are listed and not in what order. Inserting 3
    // at the front below keeps the expected list sorted too.
    std::sort(listed.begin(), listed.end());
    std::vector<int32_t> expected{101, 102, 103, 112};
    if (flow != Flow::EnhancementEquipment) expected.insert(expected.begin(), GridBaseEquipment);
    EXPECT_EQ(listed, expected) << "the base itself, the worn 110 and the hidden orb 111 are left out";
    Thum205x115Extend* locked = Thum(112);
    ASSERT_NE(locked, nullptr);
    // A locked piece is handled differently from a worn one: it stays in the grid, dimmed and with
    // its lock icon, and a tap on it changes nothing.
    EXPECT_TRUE(Dimmed(*locked));
    EXPECT_TRUE(roster_testing::Active(locked->InnerThum()->NodeGroup().LockIcon));
    ASSERT_NO_FATAL_FAILURE(Tap(112));
    EXPECT_TRUE(Picks().empty());
    EXPECT_FALSE(Page().NodeGroup().EmptyText->ActiveSelf());
}

TEST_P(EnhancementMaterialSelectPageKind, ALockFromTheDetailPopupDropsThePickAndRenumbers) {
    const Flow flow = GetParam();
    OwnGridBase(flow);
    const std::vector<int32_t> pieces = OwnPieces(GridFirstMaterial, 4, Sword);
    ASSERT_NO_FATAL_FAILURE(Open(flow, GridBaseIdOf(flow)));
    // Counted after Open, and again after the scene is destroyed, to show that the page both
    // enters and leaves the registry.
    EXPECT_EQ(test.runtime.Service<LockRefreshPages>().Count(), 1u) << "the grid joins the lock registry";
    for (int32_t id : {101, 102, 103}) ASSERT_NO_FATAL_FAILURE(Tap(id));
    // Changes the saved piece directly. The page learns of it only through LockRefresh, the call
    // that follows.
    for (const auto& piece : SaveData::EquipmentList())
        if (piece->id == 102) piece->locked = 1;
    test.runtime.Service<LockRefreshPages>().LockRefresh();
    // 102 was the second of three. It leaves the selection and 103 moves up from 3 to 2, as it
    // would after a tap on 102, but 102 now stays dimmed because it is locked.
    EXPECT_EQ(Picks(), (std::vector<int32_t>{101, 103}));
    EXPECT_EQ(NumberOf(*Thum(103)), 2);
    EXPECT_TRUE(Dimmed(*Thum(102)));
    // The page leaves the registry with its scene.
    test.runtime.Destroy(scene->GetObject());
    test.Step(2);
    EXPECT_EQ(test.runtime.Service<LockRefreshPages>().Count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EnhancementMaterialSelectPageKind,
                         testing::Values(Flow::EnhancementCharacter, Flow::EnhancementElementStone,
                                         Flow::EnhancementEquipment),
                         [](const testing::TestParamInfo<Flow>& info) {
                             // gtest accepts only letters, digits and underscores in these names,
                             // and each must be unique within the suite.
                             return info.param == Flow::EnhancementCharacter      ? "Character"
                                    : info.param == Flow::EnhancementElementStone ? "ElementStone"
                                                                                  : "Equipment";
                         });

// A base, the pieces chosen first and what may still be added after them. Two free pieces probe
// the page: a sword, which gives experience and a skill chance, and the no-skill blade, which can
// only give experience.
struct GridFullCase {
    const char* what;
    Flow flow;
    /// The base's level (a stone's skill level).
    int32_t baseLevel;
    // A stone is laid at level 1 with this value as its skill level, so its rows leave baseLevel
    // at 0. A character has no use for it, and its rows leave it at 0.
    int32_t baseSkillLevel;
    /// The pieces chosen first: master id and level.
    std::vector<std::pair<int32_t, int32_t>> chosen;
    /// Whether a free level-1 sword can then be added, and a free no-skill blade.
    bool swordTakes;
    // Checked for a character and for equipment only. A stone does not list the blade, so for its
    // rows the test asks for that instead.
    bool bladeTakes;
};

// Equipment has two things to fill. At level 40 with skill level 2 the sword is still of use for
// the skill and the blade is not; at level 39 with skill level 5 one level 40 sword fills the
// experience and nothing is left to raise. A character has experience alone, so both probes get
// the same answer.
const GridFullCase GridFullCases[] = {
    {"ACharacterAtItsMaximumByTheChosenExperienceTakesNothing", Flow::EnhancementCharacter, 39, 0, {{Sword, 40}}, false,
     false},
    {"ACharacterBelowItsMaximumTakesMore", Flow::EnhancementCharacter, 1, 0, {{Sword, 1}}, true, true},
    {"AStoneAt99Point9TakesOneMore", Flow::EnhancementElementStone, 0, 2, {{GridNearlyFullBlade, 1}}, true, false},
    {"AStoneAt100TakesNone", Flow::EnhancementElementStone, 0, 1, {{GridFullBlade, 1}}, false, false},
    {"EquipmentAtItsMaximumLevelWithSkillRoomTakesOnlySkillMaterials", Flow::EnhancementEquipment, 40, 2, {}, true,
     false},
    {"EquipmentAtBothMaximaTakesNothing", Flow::EnhancementEquipment, 39, 5, {{Sword, 40}}, false, false},
    {"EquipmentBelowItsMaximumTakesEither", Flow::EnhancementEquipment, 1, 2, {{Sword, 1}}, true, true},
};

class EnhancementMaterialSelectPageFull : public EnhancementMaterialSelectPageTest,
                                          public testing::WithParamInterface<GridFullCase> {};

TEST_P(EnhancementMaterialSelectPageFull, StopsTheChoiceOnceTheBaseWouldBeFull) {
    const GridFullCase& row = GetParam();
    if (row.flow == Flow::EnhancementCharacter) {
        roster_testing::OwnCharacter(GridBaseCharacter, Swordsman, row.baseLevel);
    } else if (row.flow == Flow::EnhancementElementStone) {
        roster_testing::OwnStone(GridBaseStone, roster_testing::FlameStone, 1, row.baseSkillLevel);
    } else {
        const auto base = roster_testing::OwnPiece(GridBaseEquipment, Sword, row.baseLevel);
        // OwnPiece hands back the piece it laid, and the skill level is set on it before Open
        // reads the base.
        base->skill_level = row.baseSkillLevel;
    }
    std::vector<int32_t> chosen;
    // The first choices get the ids from 101 on, apart from the two probes 150 and 151 laid after
    // them.
    int32_t id = GridFirstMaterial;
    for (const auto& [equipmentId, level] : row.chosen) {
        roster_testing::OwnPiece(id, equipmentId, level);
        chosen.push_back(id++);
    }
    roster_testing::OwnPiece(150, Sword, 1);
    roster_testing::OwnPiece(151, GridNoSkillBlade, 1);
    ASSERT_NO_FATAL_FAILURE(Open(row.flow, GridBaseIdOf(row.flow)));
    for (int32_t pick : chosen) ASSERT_NO_FATAL_FAILURE(Tap(pick));
    // Each first pick has to be accepted, even one that fills the base: the room is judged by what
    // was chosen before it. A level 40 sword on a level 39 character is taken, and only the next
    // piece is refused.
    ASSERT_EQ(Picks(), chosen) << "the first picks are taken";
    if (row.flow == Flow::EnhancementElementStone) {
        ASSERT_EQ(Thum(151), nullptr) << "a stone lists no piece without a skill chance";
    } else {
        ASSERT_NE(Thum(151), nullptr);
        EXPECT_EQ(Dimmed(*Thum(151)), !row.bladeTakes);
        // Tapped whether dimmed or not. The look and the effect of the tap are checked separately,
        // since a dimmed thumbnail that still chose its piece would pass the first check alone.
        ASSERT_NO_FATAL_FAILURE(Tap(151));
        EXPECT_EQ(std::count(Picks().begin(), Picks().end(), 151), row.bladeTakes ? 1 : 0);
        if (row.bladeTakes) {
            // Dropped again so that its experience does not count towards the base when the sword
            // is tried next.
            ASSERT_NO_FATAL_FAILURE(Tap(151));
        }
    }
    ASSERT_NE(Thum(150), nullptr);
    EXPECT_EQ(Dimmed(*Thum(150)), !row.swordTakes);
    ASSERT_NO_FATAL_FAILURE(Tap(150));
    EXPECT_EQ(std::count(Picks().begin(), Picks().end(), 150), row.swordTakes ? 1 : 0);
    // Runs for the three rows in which a first pick used up the room. The equipment row that
    // starts at its maximum level has nothing chosen, so there is nothing to drop.
    if (!chosen.empty() && !row.swordTakes) {
        // Dropping what filled the base undims the rest.
        if (std::count(Picks().begin(), Picks().end(), 150)) {
            ASSERT_NO_FATAL_FAILURE(Tap(150));
        }
        ASSERT_NO_FATAL_FAILURE(Tap(chosen.front()));
        EXPECT_FALSE(Dimmed(*Thum(150)));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, EnhancementMaterialSelectPageFull, testing::ValuesIn(GridFullCases),
                         [](const testing::TestParamInfo<GridFullCase>& info) { return info.param.what; });

/// A base whose rarity's skill-level rate is 0 (as is one that does not read): the chance of a piece
/// with a skill chance is endless, that of a piece without one not a number.
struct GridRateZeroCase {
    const char* what;
    Flow flow;
    int32_t piece;
    // Whether a free sword can follow the first piece. A stone is full once its chance is, while
    // equipment at level 1 still takes experience however high the chance has become.
    bool swordTakes;
    // The footer's text. The endless chance is held at 100% and the one that is not a number
    // appears as 0.0%, so neither reaches the screen as such.
    const char* rate;
};

const GridRateZeroCase GridRateZeroCases[] = {
    {"AStoneFilledByAnEndlessChance", Flow::EnhancementElementStone, GridNearlyFullBlade, false, "100%"},
    {"EquipmentWithANotANumberChanceTakesMore", Flow::EnhancementEquipment, GridNoSkillBlade, true, "0.0%"},
    {"EquipmentWithAnEndlessChanceTakesMoreExperience", Flow::EnhancementEquipment, GridNearlyFullBlade, true, "100%"},
};

class EnhancementMaterialSelectPageRateZero : public EnhancementMaterialSelectPageTest,
                                              public testing::WithParamInterface<GridRateZeroCase> {};

TEST_P(EnhancementMaterialSelectPageRateZero, CountsTheChanceWithinRangeAndShowsItAsAPercentage) {
    const GridRateZeroCase& row = GetParam();
    // Sets all eight rates, two kinds by four rarities, so the row does not depend on the rarity
    // of the base. It is done before Open, so the page and its footer never meet the usual rates.
    for (const char* prefix : {"ELEMENTSTONE_SKILL_LEVEL_RATE_", "EQUIPMENT_SKILL_LEVEL_RATE_"})
        for (const char* rarity : {"R", "SR", "UR", "LE"}) {
            const std::string name = std::string(prefix) + rarity;
            MasterData::gameConstant()[name] = std::make_shared<const MasterGameConstant>(name, "0");
        }
    OwnGridBase(row.flow);
    roster_testing::OwnPiece(GridFirstMaterial, row.piece, 1);
    roster_testing::OwnPiece(150, Sword, 1);
    ASSERT_NO_FATAL_FAILURE(Open(row.flow, GridBaseIdOf(row.flow)));
    ASSERT_NO_FATAL_FAILURE(Tap(GridFirstMaterial));
    ASSERT_EQ(Picks(), std::vector<int32_t>{GridFirstMaterial});
    EXPECT_EQ(Dimmed(*Thum(150)), !row.swordTakes);
    // One more frame before the footer is read, so that its texts have followed the tap.
    test.Step();
    const auto& footer = Nodes().Footer;
    // Stone and equipment have separate text nodes for the rate; reading the other flow's node
    // would say nothing about this row.
    EXPECT_EQ(roster_testing::TextOf(row.flow == Flow::EnhancementElementStone ? footer.UpElementStoneRate
                                                                                : footer.UpEquipmentRate),
              row.rate);
}

INSTANTIATE_TEST_SUITE_P(Table, EnhancementMaterialSelectPageRateZero, testing::ValuesIn(GridRateZeroCases),
                         [](const testing::TestParamInfo<GridRateZeroCase>& info) { return info.param.what; });

struct GridAutoSelectCase {
    const char* what;
    Flow flow;
    // How many swords are laid as materials, numbered from 101. The hidden orb laid by the test
    // comes on top of these.
    int32_t qualifying;
    bool earlierSelection;
    // A lower bound for the qualifying pieces and not the exact number of picks: with seven swords
    // the orb qualifies too. Only the value 20 is also checked as an exact count.
    size_t chosen;
};

const GridAutoSelectCase GridAutoSelectCases[] = {
    {"ThirtyFavouritesGiveTheFirstTwenty", Flow::EnhancementEquipment, 30, false, 20},
    {"SevenFavouritesGiveAllSeven", Flow::EnhancementCharacter, 7, false, 7},
    {"AnEarlierSelectionIsReplaced", Flow::EnhancementElementStone, 7, true, 7},
};

class EnhancementMaterialSelectPageAutoSelect : public EnhancementMaterialSelectPageTest,
                                                public testing::WithParamInterface<GridAutoSelectCase> {};

TEST_P(EnhancementMaterialSelectPageAutoSelect, ChoosesTheQualifyingFavouritesInOrderUpToTwenty) {
    const GridAutoSelectCase& row = GetParam();
    OwnGridBase(row.flow);
    OwnPieces(GridFirstMaterial, row.qualifying, Sword);
    // Never chosen: worn, locked, and for a stone the pieces without a skill chance.
    const auto worn = roster_testing::OwnPiece(180, Sword, 1);
    // The worn piece has the same master row and level as the materials, so only the slot can keep
    // it out. The locked 181 differs from them in the same way by its lock alone.
    thum_testing::Slot(PartyAttribute::Fire, nullptr, worn);
    roster_testing::OwnPiece(181, Sword, 1, 0, true);
    roster_testing::OwnPiece(182, GridNoSkillBlade, 1);
    // A hidden orb is chosen all the same (the skill orb has a chance, so every kind may take it).
    roster_testing::OwnPiece(183, 30010, 1);
    ASSERT_NO_FATAL_FAILURE(Open(row.flow, GridBaseIdOf(row.flow)));
    if (row.earlierSelection) {
        // Leaves one pick in place. The picks are later compared with the whole expected list, so
        // a leftover would show as an extra entry or a shifted order.
        ASSERT_NO_FATAL_FAILURE(Tap(GridFirstMaterial));
    }
    Page().FavoritesSelect();
    // The expected picks start from the favourites' own list, which also fixes their order, and
    // drop what the page must refuse: the worn, the locked, the base itself in the equipment flow,
    // and for a stone the blade without a skill chance.
    std::vector<int32_t> qualifying;
    for (const auto& piece : SaveEnhancementFavoritesOrder::Instance().GetEquipmentList(row.flow)) {
        if (piece->id == 180 || piece->id == 181) continue;
        if (piece->id == 182 && row.flow == Flow::EnhancementElementStone) continue;
        if (piece->id == GridBaseEquipment && row.flow == Flow::EnhancementEquipment) continue;
        qualifying.push_back(piece->id);
    }
    // Without this an empty favourites list would match an empty selection and the comparison
    // below would pass without testing anything.
    ASSERT_GE(qualifying.size(), row.chosen) << "the default favourites keep the swords";
    // At most the first twenty: 30 swords qualify in the first row, so the rest of the list is cut
    // off; with seven swords nothing is cut.
    const std::vector<int32_t> expected(qualifying.begin(),
                                        qualifying.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(qualifying.size(), 20)));
    EXPECT_EQ(Picks(), expected);
    if (row.chosen == 20) {
        EXPECT_EQ(Picks().size(), 20u);
    }
    for (int32_t never : {180, 181}) EXPECT_EQ(std::count(Picks().begin(), Picks().end(), never), 0);
    for (Thum205x115Extend* thum : Page().GetThums()) {
        const auto at = std::find(Picks().begin(), Picks().end(), IdOf(*thum));
        // Auto-select has to number the thumbnails like taps do: index 0 shows 1, and a piece that
        // was not chosen shows 0.
        EXPECT_EQ(NumberOf(*thum), at == Picks().end() ? 0 : static_cast<int32_t>(at - Picks().begin()) + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, EnhancementMaterialSelectPageAutoSelect, testing::ValuesIn(GridAutoSelectCases),
                         [](const testing::TestParamInfo<GridAutoSelectCase>& info) { return info.param.what; });

// Blades without a skill chance could only give experience, which is no use to a stone. The player
// owns two pieces here and the grid still counts as empty.
TEST_F(EnhancementMaterialSelectPageTest, AStoneNeitherListsNorAutoSelectsPiecesWithoutASkillChance) {
    OwnGridBase(Flow::EnhancementElementStone);
    roster_testing::OwnPiece(GridFirstMaterial, GridNoSkillBlade, 1);
    roster_testing::OwnPiece(GridFirstMaterial + 1, GridNoSkillBlade, 1);
    ASSERT_NO_FATAL_FAILURE(Open(Flow::EnhancementElementStone, GridBaseStone));
    EXPECT_TRUE(ListedIds().empty());
    EXPECT_TRUE(Page().NodeGroup().EmptyText->ActiveSelf()) << "the empty notice";
    // Goes past the grid, as auto-select starts from the favourites and not from what is listed,
    // so it needs the same exclusion of its own.
    Page().FavoritesSelect();
    EXPECT_TRUE(Picks().empty());
}

TEST_F(EnhancementMaterialSelectPageTest, RefreshKeepsTheSelectionAndANewPageEmptiesIt) {
    OwnGridBase(Flow::EnhancementEquipment);
    OwnPieces(GridFirstMaterial, 4, Sword);
    ASSERT_NO_FATAL_FAILURE(Open(Flow::EnhancementEquipment, GridBaseEquipment));
    ASSERT_NO_FATAL_FAILURE(Tap(102));
    Page().Refresh();
    test.Step(2);
    EXPECT_EQ(Picks(), std::vector<int32_t>{102});
    // Looked up again after the refresh instead of keeping the earlier pointer, since a refresh
    // may build the thumbnails anew.
    ASSERT_NE(Thum(102), nullptr);
    EXPECT_EQ(NumberOf(*Thum(102)), 1);
    engine::Object* position = Nodes().PagePosition.Get();
    ASSERT_NE(position, nullptr);
    // The first page still exists at this point. The selection is shared and not held by a page,
    // so creating a second one empties what Picks reads for both.
    EnhancementMaterialSelectPage* another = EnhancementMaterialSelectPage::Create(Thum205x115ExtendForm::Lv, *position);
    ASSERT_NE(another, nullptr);
    EXPECT_TRUE(Picks().empty());
}

TEST_F(EnhancementMaterialSelectPageTest, WithoutAHeldBaseEveryPieceIsDimmedAndNoTapChoosesOne) {
    OwnPieces(GridFirstMaterial, 3, Sword);
    // No piece or character with id 99 is laid, so the page opens without a base. The pieces are
    // still listed, but with no base there is no room to count against, and each one is refused.
    ASSERT_NO_FATAL_FAILURE(Open(Flow::EnhancementCharacter, 99));
    ASSERT_EQ(ListedIds().size(), 3u);
    for (Thum205x115Extend* thum : Page().GetThums()) EXPECT_TRUE(Dimmed(*thum)) << IdOf(*thum);
    ASSERT_NO_FATAL_FAILURE(Tap(GridFirstMaterial));
    EXPECT_TRUE(Picks().empty());
    // The log is the only place that gives the reason; on screen the grid looks the same as one
    // whose base is full.
    EXPECT_NE(Logged().find("no held base"), std::string::npos) << Logged();
}

}  // namespace
