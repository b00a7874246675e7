// The awakening material selection over the packed sample templates and master set: what it shows of
// a character and an element stone and of their next awakening, the taps on the material thumbnails
// (selection, clearing, short items, short glint), the close button and the back key, and the lookup
// of the open popup.

#include "roster/growth/AwakeningMaterialSelect.h"

#include "content/MasterCharaAwakeningItem.h"
#include "content/MasterData.h"
#include "engine/Button.h"
#include "engine/Clock.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "roster/growth/AfterAwakeningCharacter.h"
#include "roster/growth/AfterAwakeningElementStone.h"
#include "roster/growth/AwakeningConfirm.h"
#include "roster/growth/AwakeningStatusPanels.h"
#include "state/SaveData.h"
#include "state/SaveItem.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "state/session/TemporaryEnhancementData.h"
#include "ui/Thum205x115.h"
#include "ui/Thum205x115Extend.h"
#include "ui/Thum205x500.h"
#include "ui/Thum320x500.h"

#include "DetailPopupFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using roster_testing::Active;
using roster_testing::ShownIcons;
using roster_testing::TextOf;
using Flow = EnhancementTopItem;

constexpr int32_t ShardLanternStone = 20009;  // own awakening item 13; passives 2109, 2110, 2101 and 2111 with "<br>"
constexpr int32_t CrystalSr = 8;         // Hero (LE) needs 3 of it, 2 of the UR crystal or 1 of the LE one
constexpr int32_t CrystalUr = 9;
constexpr int32_t CrystalLe = 10;
constexpr int32_t StoneShardUr = 13;
// Glint is held as an ordinary item stack, so the tests grant it with Hold like any material.
constexpr int32_t GlintItem = 3;
// The tests hold exactly this amount or one less to stand on either side of the limit.
constexpr int32_t HeroCost = 30000;  // "AWAKENING_COST_LE"

class AwakeningMaterialSelectTest : public roster_testing::DetailPopupTest {
protected:
    void SetUp() override {
        DetailPopupTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be asked for here before going on.
        if (IsSkipped() || HasFatalFailure()) return;
        TemporaryEnhancementData::Reset();
    }
    void TearDown() override {
        TemporaryEnhancementData::Reset();
        DetailPopupTest::TearDown();
    }

    // Adds one stack to the client's item list with the next free row id, 1 for the first and 2
    // for the second. A second call for the same item adds another row and does not sum the
    // numbers. Stacks belong before the popup is opened, since it shows what was held at that
    // time.
    static void Hold(int32_t itemId, int32_t number) {
        auto item = std::make_shared<SaveItem>();
        item->Id = static_cast<int32_t>(SaveData::ItemList().size()) + 1;
        item->ItemId = itemId;
        item->Number = number;
        SaveData::ItemList().push_back(item);
    }
    // Flow and base id are set before the popup is created, so the session data and the object
    // handed to Create name the same character.
    AwakeningMaterialSelect& OpenFor(const std::shared_ptr<SaveCharacter>& character) {
        TemporaryEnhancementData::SelectedTopItem() = Flow::AwakeningCharacter;
        TemporaryEnhancementData::SelectedBaseId() = character->id;
        return Shown(AwakeningMaterialSelect::Create(*character));
    }
    AwakeningMaterialSelect& OpenFor(const std::shared_ptr<SaveElementStone>& stone) {
        TemporaryEnhancementData::SelectedTopItem() = Flow::AwakeningElementStone;
        TemporaryEnhancementData::SelectedBaseId() = stone->id;
        return Shown(AwakeningMaterialSelect::Create(*stone));
    }

    // A thumbnail without a master row gives 0, the same value the session data uses for no
    // selection.
    static int32_t ItemOf(const Thum205x115Extend& thum) {
        const auto item = thum.ReferencedMasterItemData();
        return item ? item->item_id() : 0;
    }
    static std::vector<int32_t> ItemsOf(const AwakeningMaterialSelect& popup) {
        std::vector<int32_t> items;
        for (Thum205x115Extend* thum : popup.GetThums()) items.push_back(ItemOf(*thum));
        return items;
    }
    static Thum205x115Extend* ThumOf(const AwakeningMaterialSelect& popup, int32_t itemId) {
        for (Thum205x115Extend* thum : popup.GetThums())
            if (ItemOf(*thum) == itemId) return thum;
        return nullptr;
    }
    // Collects the thumbnails whose mask is on, whatever the reason: short of the required number,
    // not chosen while another is, or chosen and masked under its number.
    static std::set<int32_t> Dimmed(const AwakeningMaterialSelect& popup) {
        std::set<int32_t> items;
        for (Thum205x115Extend* thum : popup.GetThums())
            if (thum->GetAlphaEnable()) items.insert(ItemOf(*thum));
        return items;
    }
    /// Item to the number its selection mark shows.
    static std::map<int32_t, std::string> Numbered(const AwakeningMaterialSelect& popup) {
        // Only thumbnails with a visible selection mark get an entry, so an empty map means that
        // nothing is marked and two entries would reveal a double selection.
        std::map<int32_t, std::string> numbers;
        for (Thum205x115Extend* thum : popup.GetThums()) {
            const Thum205x115* inner = thum->InnerThum();
            if (inner && Active(inner->NodeGroup().SelectNumberIcon))
                numbers[ItemOf(*thum)] = TextOf(inner->NodeGroup().SelectNumberText);
        }
        return numbers;
    }
    // A missing button counts as not pressable, so a template without one fails the rows that
    // expect a press to be possible.
    static bool Pressable(const AwakeningMaterialSelect& popup) {
        const auto& button = popup.NodeGroup().ConfirmButton;
        return button && button->Interactable();
    }
    static bool Playing(const char* cue) {
        const SoundManager* sound = SoundManager::Instance();
        return sound && sound->IsPlayingSe(cue);
    }
    /// Taps the item's thumbnail and says which of the two cues it started; the cue is waited out.
    std::string Tap(const AwakeningMaterialSelect& popup, int32_t itemId) {
        Thum205x115Extend* thum = ThumOf(popup, itemId);
        EXPECT_NE(thum, nullptr) << "no thumbnail of item " << itemId;
        // This text matches no expected cue, so the caller's comparison fails too and the null
        // pointer is never used.
        if (!thum) return "<no thumbnail>";
        // The click handler is called directly, past any input routing, so the popup itself has to
        // decide whether the tap counts. One frame then lets the cue start before it is asked for.
        thum->OnClick();
        test.Step();
        std::string heard;
        // The names are joined, so two cues at once give a text that equals neither, and silence
        // gives an empty string.
        for (const char* cue : {"se_cmn_choice", "se_cmn_cancel"})
            if (Playing(cue)) heard += cue;
        // Without this wait the next tap could still hear the cue of this one. The limit of 90
        // frames keeps a cue that never ends from hanging the test.
        for (int frame = 0; frame < 90 && (Playing("se_cmn_choice") || Playing("se_cmn_cancel")); ++frame) test.Step();
        return heard;
    }
};

struct MaterialTapCase {
    const char* name;
    int32_t glint;
    // Item ids tapped in this order on one and the same popup; all expectations below describe the
    // state after the last tap.
    std::vector<int32_t> taps;
    /// The cue of the last tap; empty for none.
    std::string lastCue;
    // Master item id left in the session data, 0 for none.
    int32_t selected;
    std::string cost;
    // The shortage notice and a pressable button are not opposites: with nothing selected both are
    // false, so each has its own expectation.
    bool shortage;
    bool pressable;
    /// Masked thumbnails: the selected one carries the mask under its number.
    std::set<int32_t> dimmed;
    std::map<int32_t, std::string> numbered;
};

// Once an item is selected the mask lies on all three, the selected one included, so every row
// that ends with a selection expects this set.
const std::set<int32_t> EveryCrystal{CrystalSr, CrystalUr, CrystalLe};

void PrintTo(const MaterialTapCase& c, std::ostream* out) { *out << c.name; }

class AwakeningMaterialSelectTap : public AwakeningMaterialSelectTest,
                                   public testing::WithParamInterface<MaterialTapCase> {};

// Hero (LE) needs 3 SR crystals, 2 UR crystals or 1 LE crystal; the user holds 3, 1 and 1.
TEST_P(AwakeningMaterialSelectTap, FollowsTheTapsAndTheGlintHeld) {
    const MaterialTapCase& row = GetParam();
    Hold(GlintItem, row.glint);
    Hold(CrystalSr, 3);
    Hold(CrystalUr, 1);
    Hold(CrystalLe, 1);
    const auto hero = roster_testing::OwnCharacter(1, roster_testing::Hero, 30, 0, 2);
    AwakeningMaterialSelect& popup = OpenFor(hero);
    ASSERT_EQ(ItemsOf(popup), (std::vector<int32_t>{CrystalSr, CrystalUr, CrystalLe})) << "in the map's order";
    // Overwritten by each tap, so only the last cue is compared; with no taps it stays empty like
    // the row's lastCue.
    std::string cue;
    for (int32_t item : row.taps) cue = Tap(popup, item);
    EXPECT_EQ(cue, row.lastCue);
    EXPECT_EQ(TemporaryEnhancementData::SelectedAwakeningItemMasterId(), row.selected);
    const AwakeningMaterialSelectNodeGroup& nodes = popup.NodeGroup();
    EXPECT_EQ(TextOf(nodes.CostGlintText), row.cost);
    EXPECT_EQ(TextOf(nodes.PossesGlintText), std::to_string(row.glint));
    EXPECT_EQ(Active(nodes.GlintShortage), row.shortage);
    EXPECT_EQ(Pressable(popup), row.pressable);
    EXPECT_EQ(Dimmed(popup), row.dimmed);
    EXPECT_EQ(Numbered(popup), row.numbered);
}

// Held against needed is 3 of 3 SR, 1 of 2 UR and 1 of 1 LE, so only the UR crystal is short: it
// is dimmed from the start and its tap changes nothing. The glint is compared with the cost of
// 30000: 29999 keeps the selection but shows the notice and blocks the button, 30000 lets it
// through.
INSTANTIATE_TEST_SUITE_P(
    Table, AwakeningMaterialSelectTap,
    testing::Values(
        MaterialTapCase{"OpeningDimsOnlyTheShortItem", 50000, {}, "", 0, "0", false, false, {CrystalUr}, {}},
        MaterialTapCase{"AShortItemAloneSelectsNothing", 50000, {CrystalUr}, "", 0, "0", false, false, {CrystalUr}, {}},
        MaterialTapCase{"AnItemHeldInFullIsNumberedOneAndDimsTheOthers", 50000, {CrystalSr}, "se_cmn_choice", CrystalSr,
                        std::to_string(HeroCost), false, true, EveryCrystal, {{CrystalSr, "1"}}},
        MaterialTapCase{"AShortItemKeepsTheSelectionAndPlaysNothing", 50000, {CrystalSr, CrystalUr}, "", CrystalSr,
                        std::to_string(HeroCost), false, true, EveryCrystal, {{CrystalSr, "1"}}},
        MaterialTapCase{"AnotherItemTakesTheSelectionAndDimsEveryOther", 50000, {CrystalSr, CrystalLe}, "se_cmn_choice",
                        CrystalLe, std::to_string(HeroCost), false, true, EveryCrystal, {{CrystalLe, "1"}}},
        MaterialTapCase{"TheSelectedItemAgainClearsItAndUndimsAllButTheShort", 50000, {CrystalSr, CrystalSr},
                        "se_cmn_cancel", 0, "0", false, false, {CrystalUr}, {}},
        MaterialTapCase{"ShortGlintKeepsTheItemAndShowsTheNotice", HeroCost - 1, {CrystalLe}, "se_cmn_choice", CrystalLe,
                        std::to_string(HeroCost), true, false, EveryCrystal, {{CrystalLe, "1"}}},
        MaterialTapCase{"GlintJustEnoughAwakens", HeroCost, {CrystalLe}, "se_cmn_choice", CrystalLe,
                        std::to_string(HeroCost), false, true, EveryCrystal, {{CrystalLe, "1"}}},
        MaterialTapCase{"ClearingAfterShortGlintHidesTheNotice", 10, {CrystalLe, CrystalLe}, "se_cmn_cancel", 0, "0",
                        false, false, {CrystalUr}, {}}),
    [](const testing::TestParamInfo<MaterialTapCase>& info) { return info.param.name; });

TEST_F(AwakeningMaterialSelectTest, AnEmptyRequirementShowsNoThumbnailAndNeverLetsTheConfirmationOpen) {
    auto& own = MasterData::charaAwakeningItem();
    // Removes the character's rows from the loaded master data, which leaves its awakening without
    // any required item.
    own.erase(std::remove_if(own.begin(), own.end(),
                             [](const auto& row) { return row->chara_id() == roster_testing::Swordsman; }),
              own.end());
    // Plenty of glint and 99 of item 7 are held, so the missing requirement is the only thing left
    // that can keep the button off.
    Hold(GlintItem, 1000000);
    Hold(7, 99);
    const auto swordsman = roster_testing::OwnCharacter(1, roster_testing::Swordsman, 10);
    AwakeningMaterialSelect& popup = OpenFor(swordsman);
    EXPECT_TRUE(popup.GetThums().empty());
    EXPECT_FALSE(Pressable(popup));
    EXPECT_EQ(TextOf(popup.NodeGroup().CostGlintText), "0");
    // With no thumbnail there is no tap to reach these two methods, so they are called directly;
    // neither may enable the button when nothing is selected.
    popup.OnCostGlint();
    popup.UpdateSelectNumbers();
    EXPECT_FALSE(Pressable(popup));
    EXPECT_EQ(TemporaryEnhancementData::SelectedAwakeningItemMasterId(), 0);
}

TEST_F(AwakeningMaterialSelectTest, ACharacterShowsItsStatusNowAndAfterItsNextAwakening) {
    Hold(GlintItem, 5);
    const auto hero = roster_testing::OwnCharacter(7, roster_testing::Hero, 30, 0, 3);
    AwakeningMaterialSelect& popup = OpenFor(hero);
    const AwakeningMaterialSelectNodeGroup& nodes = popup.NodeGroup();
    EXPECT_EQ(TextOf(nodes.BaseNameText), hero->MasterChara().name());
    EXPECT_TRUE(Active(nodes.Character));
    EXPECT_NE(nodes.BaseThumPosition->GetComponentInChildren<Thum205x500>(), nullptr) << "the base's portrait";
    EXPECT_EQ(TextOf(nodes.PossesGlintText), "5");
    EXPECT_FALSE(Active(nodes.GlintShortage));

    const std::string level = "30/" + std::to_string(hero->MasterChara().max_level());
    const AwakeningCharacterPanelNodeGroup& before = nodes.BeforeCharacter;
    EXPECT_EQ(TextOf(before.LevelText), level);
    // The stored count starts at 1 for a character never awakened, so a count of 3 means two
    // awakenings done and shows icons 1 and 2. The preview is one further and shows three.
    EXPECT_EQ(ShownIcons(before.AwakeningIcons), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(TextOf(before.Hp.NowText), std::to_string(hero->hp));
    EXPECT_EQ(TextOf(before.Attack.NowText), std::to_string(hero->attack));
    EXPECT_EQ(TextOf(before.Defense.NowText), std::to_string(hero->defense));
    for (const AwakeningStatusLine* line : {&before.Hp, &before.Attack, &before.Defense})
        EXPECT_FALSE(Active(line->RiseMarker));

    AfterAwakeningCharacter* preview = popup.AfterAwakeningCharacterInstance();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetObject().Parent(), nodes.AfterCharacterPosition.Get());
    // The expected numbers come from the character's own calculation, so the test follows the
    // sample data and checks only that the panel shows them.
    const auto after = hero->GetAfterAwakeningStatus();
    // Without a real rise in hp the checks of the marker and its number would have nothing to
    // show, so the test stops here if the sample data does not give one.
    ASSERT_GT(after->hp, hero->hp) << "the sample's awakening raises the status";
    const AwakeningCharacterPanelNodeGroup& shown = preview->NodeGroup();
    EXPECT_EQ(TextOf(shown.LevelText), level);
    EXPECT_EQ(ShownIcons(shown.AwakeningIcons), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(TextOf(shown.Hp.NowText), std::to_string(after->hp));
    EXPECT_TRUE(Active(shown.Hp.RiseMarker));
    EXPECT_EQ(TextOf(shown.Hp.RiseText), std::to_string(after->hp - hero->hp));
    // The marker belongs to a gain of at least 1: from 100 to 105 it shows with "5", from 100 to
    // 100 it is hidden. The rise text is compared only while the marker is shown.
    const auto rises = [](const AwakeningStatusLine& line, int32_t now, int32_t was) {
        EXPECT_EQ(TextOf(line.NowText), std::to_string(now));
        EXPECT_EQ(Active(line.RiseMarker), now - was >= 1) << now << " against " << was;
        if (now - was >= 1) {
            EXPECT_EQ(TextOf(line.RiseText), std::to_string(now - was));
        }
    };
    rises(shown.Attack, after->attack, hero->attack);
    rises(shown.Defense, after->defense, hero->defense);
    EXPECT_EQ(hero->awakening_cnt, 3) << "the base itself is not changed";
}

TEST_F(AwakeningMaterialSelectTest, AStoneAtCountTwoAndItsPreviewAtThreeShowTheirBlessAndSubEffects) {
    Hold(StoneShardUr, 1);
    // Owned id 4 at grade 3 with formation level 6. Grade 3 means two awakenings done, so the
    // panel before shows icons 1 and 2.
    const auto stone = roster_testing::OwnStone(4, ShardLanternStone, 3, 6);
    AwakeningMaterialSelect& popup = OpenFor(stone);
    const AwakeningMaterialSelectNodeGroup& nodes = popup.NodeGroup();
    EXPECT_TRUE(Active(nodes.ElementStone));
    EXPECT_NE(nodes.BaseThumPosition->GetComponentInChildren<Thum320x500>(), nullptr) << "the stone's card";
    EXPECT_EQ(TextOf(nodes.BaseNameText), stone->MasterElementStone()->name());

    const AwakeningElementStonePanelNodeGroup& before = nodes.BeforeElementStone;
    EXPECT_EQ(ShownIcons(before.AwakeningIcons), (std::vector<int32_t>{1, 2}));
    // At this grade the main line comes from passive 2109 and the two lines below from 2110 and
    // 2101, in the order listed at the stone's constant.
    EXPECT_EQ(TextOf(before.BlessText), "陣の間隔が短くなり、効果時間が延びる。");
    EXPECT_TRUE(Active(before.SubEffect1));
    EXPECT_EQ(TextOf(before.SubEffect1Text), "真・火の加護");
    EXPECT_TRUE(Active(before.SubEffect2));
    EXPECT_EQ(TextOf(before.SubEffect2Text), "火の加護");
    EXPECT_EQ(TextOf(before.FormationLv.NowText), "6");
    EXPECT_FALSE(Active(before.FormationLv.RiseMarker));

    AfterAwakeningElementStone* preview = popup.AfterAwakeningElementStoneInstance();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetObject().Parent(), nodes.AfterElementStonePosition.Get());
    const AwakeningElementStonePanelNodeGroup& after = preview->NodeGroup();
    EXPECT_EQ(ShownIcons(after.AwakeningIcons), (std::vector<int32_t>{1, 2, 3}));
    // At grade 4 passive 2111 takes over the main line and its "<br>" becomes a line break, while
    // both sub effects stay as they were.
    EXPECT_EQ(TextOf(after.BlessText), "火属性の味方の\n属性攻撃力が上がる。")
        << "the change-main passive, broken into lines";
    EXPECT_EQ(TextOf(after.SubEffect1Text), "真・火の加護");
    EXPECT_EQ(TextOf(after.SubEffect2Text), "火の加護");
    EXPECT_TRUE(Active(after.SubEffect2));
    // Awakening leaves the formation level at 6, so the preview repeats the number and shows no
    // rise.
    EXPECT_EQ(TextOf(after.FormationLv.NowText), "6");
    EXPECT_FALSE(Active(after.FormationLv.RiseMarker));
    EXPECT_EQ(stone->grade, 3) << "the base itself is not changed";

    EXPECT_EQ(ItemsOf(popup), (std::vector<int32_t>{StoneShardUr})) << "the stone's own item";
    // One shard is held and one is needed, so the thumbnail is not masked and its tap selects it.
    EXPECT_TRUE(Dimmed(popup).empty());
    EXPECT_EQ(Tap(popup, StoneShardUr), "se_cmn_choice");
    EXPECT_EQ(TemporaryEnhancementData::SelectedAwakeningItemMasterId(), StoneShardUr);
}

struct StoneCountCase {
    const char* name;
    // Grade is the number of awakenings plus one, so 1 is a stone never awakened and 4 one
    // awakened three times.
    int32_t grade;
    std::vector<int32_t> icons;
    bool bless;
    bool sub1;
    bool sub2;
};

void PrintTo(const StoneCountCase& c, std::ostream* out) { *out << c.name; }

class AwakeningStoneLines : public AwakeningMaterialSelectTest, public testing::WithParamInterface<StoneCountCase> {};

TEST_P(AwakeningStoneLines, FollowTheAwakeningCount) {
    const StoneCountCase& row = GetParam();
    // The panel is created on its own, without a popup or an owned stone, because the display
    // function needs only the node group and a stone value.
    AfterAwakeningElementStone* panel = AfterAwakeningElementStone::Create();
    ASSERT_NE(panel, nullptr);
    const AwakeningElementStonePanelNodeGroup& nodes = panel->NodeGroup();
    awakening_status::ShowElementStone(nodes, SaveElementStone(ShardLanternStone, row.grade, 2));
    EXPECT_EQ(ShownIcons(nodes.AwakeningIcons), row.icons);
    EXPECT_EQ(Active(nodes.Bless), row.bless);
    EXPECT_EQ(Active(nodes.SubEffect1), row.sub1);
    EXPECT_EQ(Active(nodes.SubEffect2), row.sub2);
    // The formation level is written for every grade, even those outside the range where all the
    // other lines are hidden.
    EXPECT_EQ(TextOf(nodes.FormationLv.NowText), "2");
}

// Each awakening adds an icon, and the first two also open a sub effect line each. Grades 0 and 5
// lie outside 1 to 4 and hide everything, the main line too, instead of being treated as the
// nearest valid grade.
INSTANTIATE_TEST_SUITE_P(Table, AwakeningStoneLines,
                         testing::Values(StoneCountCase{"NeverAwakened", 1, {}, true, false, false},
                                         StoneCountCase{"Once", 2, {1}, true, true, false},
                                         StoneCountCase{"Twice", 3, {1, 2}, true, true, true},
                                         StoneCountCase{"ThreeTimes", 4, {1, 2, 3}, true, true, true},
                                         StoneCountCase{"BelowTheFirstGrade", 0, {}, false, false, false},
                                         StoneCountCase{"PastTheLastGrade", 5, {}, false, false, false}),
                         [](const testing::TestParamInfo<StoneCountCase>& info) { return info.param.name; });

struct CharacterIconCase {
    int32_t awakeningCnt;
    std::vector<int32_t> icons;
};

// Needs neither templates nor master data, so it leaves the popup fixture out and builds the few
// nodes by hand.
class AwakeningCharacterIcons : public testing::TestWithParam<CharacterIconCase> {};

TEST_P(AwakeningCharacterIcons, ShowOneIconPerAwakeningDone) {
    // The runtime is given the clock, so the clock is declared first and therefore destroyed last.
    engine::ManualClock clock;
    engine::Runtime runtime{clock, engine::NullRenderer::Instance()};
    engine::Object& root = runtime.CreateObject("Panel");
    engine::Object& icons = root.CreateChild("Ref_AwakeningIcons");
    // The node group finds its nodes by these names when it is constructed, so the children have
    // to exist before the panel line.
    for (const char* name : {"Ref_Awakening_01", "Ref_Awakening_02", "Ref_Awakening_03"}) icons.CreateChild(name);
    const AwakeningCharacterPanelNodeGroup panel(root);
    awakening_status::ShowCharacterAwakeningIcons(panel.AwakeningIcons, GetParam().awakeningCnt);
    EXPECT_EQ(ShownIcons(panel.AwakeningIcons), GetParam().icons);
}

// A count from 2 to 4 shows one icon fewer than the count, so 4 shows all three. A count of 1 is a
// character never awakened, and 0 and 5 are out of range and show none instead of being clamped.
INSTANTIATE_TEST_SUITE_P(Table, AwakeningCharacterIcons,
                         testing::Values(CharacterIconCase{0, {}}, CharacterIconCase{1, {}}, CharacterIconCase{2, {1}},
                                         CharacterIconCase{3, {1, 2}}, CharacterIconCase{4, {1, 2, 3}},
                                         CharacterIconCase{5, {}}));

// No stack of the item is held at all, not even one with the number 0. The requirement must still
// produce a thumbnail, reading 0 of 1, and count as short.
TEST_F(AwakeningMaterialSelectTest, AStoneItemNotHeldShowsAnEmptyStackDimmedAndIgnoresTheTap) {
    const auto stone = roster_testing::OwnStone(4, ShardLanternStone, 1);
    AwakeningMaterialSelect& popup = OpenFor(stone);
    Thum205x115Extend* thum = ThumOf(popup, StoneShardUr);
    ASSERT_NE(thum, nullptr);
    EXPECT_EQ(TextOf(thum->NodeGroup().RequiredCount.PossessionCountText), "0");
    EXPECT_EQ(TextOf(thum->NodeGroup().RequiredCount.RequiredCountText), "1");
    EXPECT_EQ(Dimmed(popup), (std::set<int32_t>{StoneShardUr}));
    EXPECT_EQ(Tap(popup, StoneShardUr), "");
    EXPECT_EQ(TemporaryEnhancementData::SelectedAwakeningItemMasterId(), 0);
}

TEST_F(AwakeningMaterialSelectTest, AChoiceLeftOverFromAnEarlierPopupIsClearedSoTheFirstTapSelects) {
    Hold(CrystalLe, 1);
    Hold(GlintItem, HeroCost);
    // Left in place before the popup opens. If it survived, the first tap on the same crystal
    // would be taken for a second one and would clear the choice instead of making it.
    TemporaryEnhancementData::SelectedAwakeningItemMasterId() = CrystalLe;
    AwakeningMaterialSelect& popup = OpenFor(roster_testing::OwnCharacter(1, roster_testing::Hero, 30));
    EXPECT_EQ(TemporaryEnhancementData::SelectedAwakeningItemMasterId(), 0);
    EXPECT_TRUE(Numbered(popup).empty());
    EXPECT_EQ(Tap(popup, CrystalLe), "se_cmn_choice");
    EXPECT_EQ(TemporaryEnhancementData::SelectedAwakeningItemMasterId(), CrystalLe);
    EXPECT_TRUE(Pressable(popup));
}

TEST_F(AwakeningMaterialSelectTest, TheConfirmButtonOpensTheConfirmationOverThePopup) {
    Hold(CrystalLe, 1);
    Hold(GlintItem, HeroCost);
    AwakeningMaterialSelect& popup = OpenFor(roster_testing::OwnCharacter(1, roster_testing::Hero, 30));
    const engine::Ref<AwakeningMaterialSelect> open = &popup;
    EXPECT_EQ(Tap(popup, CrystalLe), "se_cmn_choice");
    ASSERT_TRUE(Pressable(popup));
    Click(popup.NodeGroup().ConfirmButton);
    // Gives the confirmation time to be created and appear, so that one which closed again at once
    // would be noticed.
    test.Step(20);
    const auto confirmations = PopupsOf<AwakeningConfirm>();
    ASSERT_EQ(confirmations.size(), 1u);
    EXPECT_FALSE(confirmations.front()->IsRunningDisappearEnumeartor());
    EXPECT_TRUE(open) << "the selection stays under the confirmation";
    EXPECT_EQ(TemporaryEnhancementData::SelectedAwakeningItemMasterId(), CrystalLe);
    EXPECT_FALSE(Playing("se_cmn_choice") || Playing("se_cmn_ok") || Playing("se_cmn_cancel")) << "it plays nothing";
}

TEST_F(AwakeningMaterialSelectTest, ATapBeforeThePopupHasAppearedChoosesNothing) {
    Hold(CrystalLe, 1);
    const auto hero = roster_testing::OwnCharacter(1, roster_testing::Hero, 30);
    TemporaryEnhancementData::SelectedTopItem() = Flow::AwakeningCharacter;
    TemporaryEnhancementData::SelectedBaseId() = hero->id;
    // Made does not wait for the popup as Shown does, so after a single frame the thumbnails are
    // there while the popup is still appearing. The click handler must turn the tap down by
    // itself.
    AwakeningMaterialSelect& popup = Made(AwakeningMaterialSelect::Create(*hero));
    popup.Appear();
    test.Step();
    Thum205x115Extend* thum = ThumOf(popup, CrystalLe);
    ASSERT_NE(thum, nullptr);
    thum->OnClick();
    EXPECT_EQ(TemporaryEnhancementData::SelectedAwakeningItemMasterId(), 0);
}

TEST_F(AwakeningMaterialSelectTest, TheCloseButtonClearsTheSelectionAndCloses) {
    Hold(CrystalLe, 1);
    Hold(GlintItem, HeroCost);
    AwakeningMaterialSelect& popup = OpenFor(roster_testing::OwnCharacter(1, roster_testing::Hero, 30));
    EXPECT_EQ(Tap(popup, CrystalLe), "se_cmn_choice");
    ASSERT_EQ(TemporaryEnhancementData::SelectedAwakeningItemMasterId(), CrystalLe);
    const engine::Ref<AwakeningMaterialSelect> open = &popup;
    Click(popup.NodeGroup().CloseButton);
    // Checked before any frame is stepped: the choice is cleared by the click, not at the end of
    // the closing animation.
    EXPECT_EQ(TemporaryEnhancementData::SelectedAwakeningItemMasterId(), 0);
    test.Step();
    ASSERT_TRUE(open);
    // The popup and its thumbnails still exist while it closes, so the tap does reach the handler.
    // If it were accepted, a choice would remain behind after the popup is gone.
    EXPECT_EQ(Tap(popup, CrystalLe), "") << "a tap while it closes";
    EXPECT_EQ(TemporaryEnhancementData::SelectedAwakeningItemMasterId(), 0);
    EXPECT_TRUE(StepUntilGone(open));
    EXPECT_EQ(AwakeningMaterialSelect::Find(), nullptr);
}

TEST_F(AwakeningMaterialSelectTest, TheBackKeyClosesOnlyTheTopmostPopup) {
    const auto hero = roster_testing::OwnCharacter(1, roster_testing::Hero, 30);
    const engine::Ref<AwakeningMaterialSelect> under = &OpenFor(hero);
    const engine::Ref<AwakeningMaterialSelect> over = &OpenFor(hero);
    // Set after both popups are open, because opening one clears the choice.
    TemporaryEnhancementData::SelectedAwakeningItemMasterId() = CrystalLe;
    PressBack();
    EXPECT_TRUE(StepUntilGone(over));
    EXPECT_TRUE(under) << "it lay under the one the key closed";
    EXPECT_EQ(TemporaryEnhancementData::SelectedAwakeningItemMasterId(), 0);
    // The first close has cleared the choice, so it is set once more to show that the second popup
    // clears it on its own account.
    TemporaryEnhancementData::SelectedAwakeningItemMasterId() = CrystalLe;
    PressBack();
    EXPECT_EQ(TemporaryEnhancementData::SelectedAwakeningItemMasterId(), 0);
    EXPECT_TRUE(StepUntilGone(under));
}

TEST_F(AwakeningMaterialSelectTest, TheOpenPopupIsFoundAndTakesTheGlintHeldAgain) {
    EXPECT_EQ(AwakeningMaterialSelect::Find(), nullptr);
    Hold(GlintItem, 700);
    AwakeningMaterialSelect& popup = OpenFor(roster_testing::OwnCharacter(1, roster_testing::Hero, 30));
    EXPECT_EQ(AwakeningMaterialSelect::Find(), &popup);
    // The stack is changed in place behind the popup's back. The text keeps 700 until UpdateGlint
    // is called, so code that changes the glint under an open popup has to make that call.
    SaveData::ItemList().front()->Number = 200;
    EXPECT_EQ(TextOf(popup.NodeGroup().PossesGlintText), "700");
    AwakeningMaterialSelect::Find()->UpdateGlint();
    EXPECT_EQ(TextOf(popup.NodeGroup().PossesGlintText), "200");
}

TEST_F(AwakeningMaterialSelectTest, ABaseTheMasterDataLacksOpensNoPopup) {
    auto ghost = std::make_shared<SaveElementStone>();
    ghost->id = 9;
    // No master row has this id, so the owned stone exists while its name, passives and materials
    // cannot be looked up.
    ghost->element_stone_id = 29999;
    ghost->grade = 1;
    SaveData::ElementStoneList().push_back(ghost);
    TemporaryEnhancementData::SelectedTopItem() = Flow::AwakeningElementStone;
    TemporaryEnhancementData::SelectedBaseId() = 9;
    EXPECT_EQ(AwakeningMaterialSelect::Create(*ghost), nullptr);
    // After null from Create, one frame is run and the popups are searched, so that an object left
    // behind half made would be found.
    test.Step();
    EXPECT_TRUE(PopupsOf<AwakeningMaterialSelect>().empty());
}

}  // namespace
