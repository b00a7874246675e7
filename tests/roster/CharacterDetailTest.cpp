/*
 * Checks the character detail popup from its creation to its closing. The popup is made from a
 * master row, a character record or a team row, and the tests read its nodes to see the level,
 * stats, experience, skills, stone and equipment it shows. Tables of cases feed the parameterised
 * tests, while single tests cover missing rows, the walking figure, the voice button, the back key
 * and the picture viewer. Records go into the shared SaveData lists before the popup is made,
 * because the popup tells the user's own characters and pieces from those of a friend or guest.
 * Made gives a popup that has not appeared yet, and Shown one that has, which the button tests
 * need.
 */
#include "roster/detail/CharacterDetail.h"

#include "DetailPopupFixture.h"
#include "content/MasterChara.h"
#include "content/MasterData.h"
#include "content/MasterGuestUser.h"
#include "engine/Runtime.h"
#include "shell/ImageViewer.h"
#include "state/possession/SaveFriendDetail.h"
#include "state/possession/SaveGuestUser.h"
#include "state/session/ScriptMenuCharacterVoice.h"
#include "ui/SceneObjectExtentions.h"
#include "ui/Thum205x115.h"
#include "ui/Thum205x500.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using roster_testing::Active;
using roster_testing::Archer;
using roster_testing::FillOf;
using roster_testing::FlameStone;
using roster_testing::Hero;
using roster_testing::OwnCharacter;
using roster_testing::OwnPiece;
using roster_testing::OwnStone;
using roster_testing::ShownIcons;
using roster_testing::Swordsman;
using roster_testing::TextOf;

std::shared_ptr<const MasterChara> CharaRow(int32_t id) { return MasterData::charaList().at(id); }

/// What an entry shows; every text as written.
struct CharacterEntryCase {
    const char* name;
    /// Places the records it needs and makes the popup; the record it shows, when one.
    std::function<CharacterDetail*(std::shared_ptr<SaveCharacter>&)> open;
    // Level and cap as "level/cap"; the cap stays 80 at level 1 and at level 80 alike.
    const char* levelText;
    const char* nameText;
    // Share of the current level's experience already gained, from 0 to 1.
    float fill;
    const char* expLeft;
    // Numbers of the marks that are lit, not a count: {1, 2, 3} means three separate icons are
    // shown.
    std::vector<int32_t> awakeningMarks;
    bool attention;
};

// GoogleTest finds this overload and prints the case's name on a failure instead of the raw bytes
// of the struct.
void PrintTo(const CharacterEntryCase& c, std::ostream* out) { *out << c.name; }

class CharacterDetailEntry : public roster_testing::DetailPopupTest,
                             public testing::WithParamInterface<CharacterEntryCase> {};

TEST_P(CharacterDetailEntry, ShowsTheLevelStatsExperienceAwakeningsAndProfile) {
    const CharacterEntryCase& c = GetParam();
    // Filled by the opener when the case shows a record. It stays null for the master entry, and
    // the stats below are then expected from the master row. It also keeps the record alive while
    // the popup is open.
    std::shared_ptr<SaveCharacter> record;
    CharacterDetail& popup = Made(c.open(record));
    const CharacterDetail_NodeGroup& nodes = popup.NodeGroup();
    const MasterChara& master = *CharaRow(Hero);
    EXPECT_EQ(TextOf(nodes.LevelText), c.levelText);
    EXPECT_EQ(TextOf(nodes.NameText), c.nameText);
    EXPECT_EQ(TextOf(nodes.VoiceActorText), "CV 声優13");
    // A record carries its own stats, which need not equal those of the master row, so the
    // expected value changes with the source.
    EXPECT_EQ(TextOf(nodes.HpText), std::to_string(record ? record->hp : master.hp()));
    EXPECT_EQ(TextOf(nodes.AttackText), std::to_string(record ? record->attack : master.attack()));
    EXPECT_EQ(TextOf(nodes.DefenseText), std::to_string(record ? record->defense : master.defense()));
    EXPECT_FLOAT_EQ(FillOf(nodes.ExpGauge), c.fill);
    EXPECT_EQ(TextOf(nodes.ExpLeftText), c.expLeft);
    EXPECT_EQ(ShownIcons(nodes.AwakeningIcons), c.awakeningMarks);
    EXPECT_EQ(ShownIcons(nodes.AttributeIcons), std::vector<Attribute>{Attribute::Fire});
    EXPECT_EQ(ShownIcons(nodes.AttackTypeIcons), std::vector<AttackType>{AttackType::Defense});
    EXPECT_EQ(ShownIcons(nodes.AttackRangeIcons), std::vector<AttackRange>{AttackRange::Long});
    EXPECT_TRUE(Active(nodes.ProfileRoot));
    EXPECT_FALSE(Active(nodes.EquipmentRoot));
    EXPECT_EQ(TextOf(nodes.ProfileText), master.description());
    EXPECT_EQ(Active(nodes.GachaAttention), c.attention);
    // Asserted rather than expected, since the next line goes through the reference.
    ASSERT_TRUE(nodes.Thum205x500Position);
    EXPECT_NE(nodes.Thum205x500Position->GetComponentInChildren<Thum205x500>(), nullptr) << "the portrait";
    EXPECT_EQ(popup.GetObject().Parent(), &PopupRoot());
    EXPECT_FALSE(popup.HasStartedAppear()) << "the opener shows it";
}

// Hero's list of the experience each level asks begins 0, 2, 5; level 12 asks 38, level 80 is the cap.
INSTANTIATE_TEST_SUITE_P(
    Table, CharacterDetailEntry,
    testing::Values(
        // Entry 1 of the list: what an owned level-1 character without experience lacks.
        CharacterEntryCase{"MasterAtLevelOne", [](auto&) { return CharacterDetail::Create(CharaRow(Hero), true); },
                           "1/80", "オルガ", 0, "あと2", {}, false},
        CharacterEntryCase{"OwnedLevelOneLacksWhatTheMasterEntryShows",
                           [](auto& record) {
                               // Level 1 with no experience has to look exactly like the master
                               // entry: 0 of 2 gained, so "あと2" and an empty gauge.
                               record = OwnCharacter(1, Hero, 1, 0);
                               return CharacterDetail::Create(*record, false);
                           },
                           "1/80", "オルガ", 0, "あと2", {}, false},
        CharacterEntryCase{"Owned",
                           [](auto& record) {
                               // Level 12 asks 38 and 3 are gained, so 38 - 3 = 35 are left and
                               // the gauge stands at 3/38, about 0.08.
                               record = OwnCharacter(1, Hero, 12, 3);
                               return CharacterDetail::Create(*record, false);
                           },
                           "12/80", "オルガ", 3.0f / 38, "あと35", {}, false},
        CharacterEntryCase{"AtMaxLevelWithExperienceLeftShowsNothingLeft",
                           [](auto& record) {
                               // At the cap the stored 500 no longer counts: the gauge is full and
                               // nothing is left, with no negative or overflowing number.
                               record = OwnCharacter(1, Hero, 80, 500);
                               return CharacterDetail::Create(*record, false);
                           },
                           "80/80", "オルガ", 1, "あと0", {}, false},
        CharacterEntryCase{"OneAwakening",
                           [](auto& record) {
                               // The last argument is one more than the marks lit: 2 lights mark
                               // 1, and leaving it out lights none.
                               record = OwnCharacter(1, Hero, 12, 3, 2);
                               return CharacterDetail::Create(*record, false);
                           },
                           "12/80", "オルガ", 3.0f / 38, "あと35", {1}, false},
        CharacterEntryCase{"ThreeAwakeningsAndTheCrown",
                           [](auto& record) {
                               // With 4 the three marks are lit and the name changes to its longer
                               // form, so the name depends on the awakenings as well as on the
                               // master row.
                               record = OwnCharacter(1, Hero, 12, 3, 4);
                               return CharacterDetail::Create(*record, false);
                           },
                           "12/80", "焔の女帝オルガ", 3.0f / 38, "あと35", {1, 2, 3}, false},
        CharacterEntryCase{"AFriendsCharacterAtAFullGauge",
                           [](auto& record) {
                               record = OwnCharacter(77, Hero, 12, 3);
                               // Takes the character out of the user's own list while the record
                               // keeps it alive, so the popup no longer finds it among the user's.
                               // The same level 12 with 3 experience then shows a full gauge and
                               // "あと0" instead of "あと35".
                               SaveData::CharacterList().clear();
                               return CharacterDetail::Create(*record, false);
                           },
                           "12/80", "オルガ", 1, "あと0", {}, false},
        CharacterEntryCase{"TheGachasRecommendationWithItsMark",
                           [](auto& record) {
                               record = OwnCharacter(1, Hero, 12, 3);
                               // For a record the second argument turns on the gacha mark. For a
                               // master row the same position means something else: the first case
                               // passes true there and expects no mark.
                               return CharacterDetail::Create(*record, true);
                           },
                           "12/80", "オルガ", 3.0f / 38, "あと35", {}, true}),
    [](const testing::TestParamInfo<CharacterEntryCase>& info) { return std::string(info.param.name); });

/// One skill block as it shows.
struct SkillBlockLook {
    // Whether the block's root is active; a greyed block still counts as shown.
    bool shown;
    std::string name;
    std::string maxUse;  ///< empty when hidden
    std::string unlock;  ///< empty when hidden
    bool greyed;
};

// Reads one skill block into plain values, so a case can list a whole block and a failure names
// the field that differs.
SkillBlockLook LookOf(const CharacterDetail& popup, ActiveSkillType type) {
    const CharacterDetail_SkillBlock& block = popup.NodeGroup().SkillBlocks.at(type);
    const auto text = [](const engine::Ref<engine::Object>& node) {
        // A hidden or missing text gives an empty string, so the tables can write "" for "not
        // shown". A visible text that is empty looks the same.
        return node && node->ActiveSelf() ? TextOf(node) : std::string();
    };
    // The values follow the order of the struct's fields; a field added or moved there has to be
    // added or moved here too.
    return {block.Root && block.Root->ActiveSelf(), text(block.NameText), text(block.MaxUseText), text(block.UnlockText),
            block.Root && SceneObjectExtentions::IsInactiveVisible(*block.Root, false)};
}

struct SkillCase {
    const char* name;
    // A function rather than a popup, because the table is built before any fixture runs, when
    // there is neither master data nor a popup root.
    std::function<CharacterDetail*()> open;
    SkillBlockLook first;
    SkillBlockLook second;
};

void PrintTo(const SkillCase& c, std::ostream* out) { *out << c.name; }

class CharacterDetailSkills : public roster_testing::DetailPopupTest, public testing::WithParamInterface<SkillCase> {};

// At level 12 the second skill's first row, from level 20, is still ahead, so its name is shown
// greyed with "Lv20で解放" and no use count. At level 25 that row applies and the block is normal;
// the row from level 30 is not announced. Without the initial fill the blocks keep the template's
// own text, "<MAX>" included.
TEST_P(CharacterDetailSkills, ShowTheSkillOfTheLevelOrTheNextGreyedWithItsLevel) {
    CharacterDetail& popup = Made(GetParam().open());
    for (const auto& [type, want] :
         {std::pair{ActiveSkillType::ActiveSkill1, GetParam().first}, std::pair{ActiveSkillType::ActiveSkill2, GetParam().second}}) {
        const SkillBlockLook look = LookOf(popup, type);
        SCOPED_TRACE("skill " + std::to_string(static_cast<int>(type)));
        EXPECT_EQ(look.shown, want.shown);
        EXPECT_EQ(look.name, want.name);
        EXPECT_EQ(look.maxUse, want.maxUse);
        EXPECT_EQ(look.unlock, want.unlock);
        EXPECT_EQ(look.greyed, want.greyed);
    }
}

// Swordsman's group: skill 1 "アルメの技" (2 uses) from level 1, skill 2 "ルカの技" from level 20 and
// "アルメの癒しの舞" from level 30.
INSTANTIATE_TEST_SUITE_P(
    Table, CharacterDetailSkills,
    testing::Values(
        SkillCase{"TheMasterEntryShowsTheLevelOneSkillsWithTheirBaseUses",
                  [] { return CharacterDetail::Create(CharaRow(Swordsman), true); },
                  {true, "アルメの技", "使用回数 2回", "", false},
                  {true, "ルカの技", "", "Lv20で解放", true}},
        SkillCase{"WithoutInitTheBlocksStayAsTheTemplateHasThem",
                  [] { return CharacterDetail::Create(CharaRow(Swordsman), false); },
                  {true, "", "使用回数 <MAX>回", "", false},
                  {true, "", "使用回数 <MAX>回", "", false}},
        SkillCase{"ASkillNotYetUnlockedIsGreyedWithItsLevel",
                  [] { return CharacterDetail::Create(*OwnCharacter(1, Swordsman, 12), false); },
                  {true, "アルメの技", "使用回数 2回", "", false},
                  {true, "ルカの技", "", "Lv20で解放", true}},
        SkillCase{"AtLevel25TheSecondSkillIsItsFirstRow",
                  [] { return CharacterDetail::Create(*OwnCharacter(1, Swordsman, 25), false); },
                  {true, "アルメの技", "使用回数 2回", "", false},
                  {true, "ルカの技", "使用回数 2回", "", false}}),
    [](const testing::TestParamInfo<SkillCase>& info) { return std::string(info.param.name); });

// Gives the single tests a suite of their own, apart from the parameterised ones that share the
// same base.
class CharacterDetailTest : public roster_testing::DetailPopupTest {};

TEST_F(CharacterDetailTest, ASkillTypeWithoutAnyRowHidesItsBlock) {
    // Made from a normal character first, so the second block is visible before the call and
    // hiding it is a real change.
    CharacterDetail& popup = Made(CharacterDetail::Create(*OwnCharacter(1, Swordsman, 12), false));
    // A character row whose growth group has no rows at all.
    MasterChara::Columns columns;
    columns.id = 19999;
    columns.max_level = 10;
    columns.chara_active_skill_growth_group_id = 999;
    // Built by hand and never added to the table; SetActiveSkill takes the row itself, so no
    // lookup by id is needed.
    const MasterChara loner(columns);
    popup.SetActiveSkill(loner, ActiveSkillType::ActiveSkill2, 12, 3);
    EXPECT_FALSE(LookOf(popup, ActiveSkillType::ActiveSkill2).shown);
    // The call may change the block of the type it is given and no other.
    EXPECT_TRUE(LookOf(popup, ActiveSkillType::ActiveSkill1).shown);
}

TEST_F(CharacterDetailTest, ARecordWhoseRowTheTableLacksOrARowWithoutCharacterOpensNothingAndIsLogged) {
    // A record outside the SaveData lists whose chara_id has no master row. Create has to log that
    // id and return null instead of using a missing row.
    SaveCharacter stranger;
    stranger.id = 1;
    stranger.chara_id = 19999;
    EXPECT_EQ(CharacterDetail::Create(stranger, false), nullptr);
    EXPECT_NE(Logged().find("no chara row 19999"), std::string::npos) << Logged();
    // Only the row's own id is set, so there is no character to show, and the log names the row by
    // that id.
    SaveParty empty;
    empty.id = 7;
    EXPECT_EQ(CharacterDetail::Create(empty), nullptr);
    EXPECT_NE(Logged().find("team row 7 holds no character"), std::string::npos) << Logged();
    // A null master row is accepted and gives null back.
    EXPECT_EQ(CharacterDetail::Create(std::shared_ptr<const MasterChara>(), true), nullptr);
    // None of the three refused calls may leave a popup behind in the scene.
    EXPECT_TRUE(PopupsOf<CharacterDetail>().empty());
}

/// What a team row's entry shows of its stone and equipment.
struct TeamRowCase {
    const char* name;
    /// The row of the owner the case names, holding a stone and a locked piece in slot 1 and an unlocked
    /// one in slot 3.
    std::function<std::shared_ptr<SaveParty>()> row;
    // Whether a locked piece shows its lock: true for the user's own row, false for a friend's or
    // a guest's.
    bool lockMarks;
    // For slots 1 to 3 in order, whether a piece is expected there.
    std::vector<bool> equipmentSlots;
};

void PrintTo(const TeamRowCase& c, std::ostream* out) { *out << c.name; }

class CharacterDetailTeamRow : public roster_testing::DetailPopupTest, public testing::WithParamInterface<TeamRowCase> {};

TEST_P(CharacterDetailTeamRow, ShowsTheStoneAndEquipmentInPlaceOfTheProfile) {
    const TeamRowCase& c = GetParam();
    // Held until the test ends, so the row outlives the popup made from it.
    const std::shared_ptr<SaveParty> row = c.row();
    CharacterDetail& popup = Made(CharacterDetail::Create(*row));
    const CharacterDetail_NodeGroup& nodes = popup.NodeGroup();
    EXPECT_FALSE(Active(nodes.ProfileRoot));
    EXPECT_TRUE(Active(nodes.EquipmentRoot));
    ASSERT_TRUE(nodes.ElementStonePosition);
    const Thum205x115* stone = nodes.ElementStonePosition->GetComponentInChildren<Thum205x115>();
    ASSERT_NE(stone, nullptr);
    EXPECT_TRUE(stone->HasStartedAppear());
    for (std::size_t slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot + 1));
        ASSERT_TRUE(nodes.EquipmentPositions[slot]);
        const Thum205x115* piece = nodes.EquipmentPositions[slot]->GetComponentInChildren<Thum205x115>();
        // Checks empty slots as well as filled ones; stopping here on a mismatch keeps the lines
        // below from reading a missing piece.
        ASSERT_EQ(piece != nullptr, c.equipmentSlots[slot]);
        if (!piece) continue;
        EXPECT_TRUE(piece->HasStartedAppear());
        EXPECT_FALSE(Active(piece->NodeGroup().EquipedIcon)) << "worn by this very member";
        // The rows made here lock only the piece in the first slot. A lock is therefore expected
        // there alone, and only when the row is the user's own; for a friend the same locked piece
        // must show none.
        EXPECT_EQ(Active(piece->NodeGroup().LockIcon), c.lockMarks && slot == 0);
    }
}

// Builds a team row of the user's own. The row holds ids, not records, so the character, stone and
// pieces also have to be in the user's lists for the popup to find them. The second equipment id
// is left unset, which gives the empty slot in the middle.
std::shared_ptr<SaveParty> OwnRow() {
    auto character = OwnCharacter(1, Swordsman, 12);
    auto stone = OwnStone(1, FlameStone, 1);
    // The last argument locks this piece; the second one keeps the default and stays unlocked.
    auto locked = OwnPiece(1, roster_testing::Sword, 5, 0, true);
    auto open = OwnPiece(2, roster_testing::Cloak, 5);
    auto row = std::make_shared<SaveParty>();
    row->id = 1;
    row->party_number = 1;
    row->user_character_id = character->id;
    row->user_element_stone_id = stone->id;
    row->user_equipment_id_1 = locked->id;
    row->user_equipment_id_3 = open->id;
    SaveData::PartyList().push_back(row);
    return row;
}

// Builds a team row of a followed friend whose records can be reached only through that friend.
// The helpers for the user's own records do the filling; the results are copied to the friend and
// the user's lists are cleared.
std::shared_ptr<SaveParty> FriendRow() {
    auto friendUser = std::make_shared<SaveFriendDetail>();
    auto character = std::make_shared<SaveCharacter>(*OwnCharacter(31, Archer, 30));
    // Without this, character 31 would also be found among the user's own, and the case would no
    // longer prove that the friend's list is used.
    SaveData::CharacterList().clear();
    friendUser->FriendCharacterList.push_back(character);
    // Built directly rather than through the helper, so it never enters the user's stone list and
    // needs no clearing.
    auto stone = std::make_shared<SaveElementStone>(FlameStone, 2, 4);
    stone->id = 32;
    friendUser->FriendElementStoneList.push_back(stone);
    for (const auto& [id, equipmentId, locked] : {std::tuple{33, roster_testing::Sword, true}, std::tuple{34, roster_testing::Cloak, false}}) {
        auto piece = std::make_shared<SaveEquipment>(*OwnPiece(id, equipmentId, 5, 0, locked));
        friendUser->FriendEquipmentList.push_back(piece);
    }
    // Cleared after the loop, once both pieces have been copied to the friend.
    SaveData::EquipmentList().clear();
    auto row = std::make_shared<SaveParty>();
    row->id = 900;
    row->party_number = 1;
    row->user_character_id = 31;
    row->user_element_stone_id = 32;
    row->user_equipment_id_1 = 33;
    row->user_equipment_id_3 = 34;
    // Marks the row as the friend's; its ids 31 to 34 are meant to be looked up in this friend's
    // lists.
    row->FriendDetail = friendUser;
    friendUser->FriendPartyList.push_back(row);
    // The list keeps the friend and its records alive after this function returns.
    SaveData::FollowUserList().push_back(friendUser);
    return row;
}

/// The sample guest 2: character 10002 with stone 20002 and two pieces, slots 1 and 2.
std::shared_ptr<SaveParty> GuestRow() {
    const auto& rows = MasterData::guestUser();
    // The guest is built from the sample master data and not by hand, so its pieces sit in slots 1
    // and 2, unlike the 1 and 3 of the other two rows.
    const auto row = std::find_if(rows.begin(), rows.end(), [](const auto& guest) { return guest->id() == 2; });
    auto guest = SaveGuestUser::Create(*row);
    SaveData::GuestUserList().emplace(2, guest);
    return guest->party;
}

INSTANTIATE_TEST_SUITE_P(Table, CharacterDetailTeamRow,
                         testing::Values(TeamRowCase{"TheUsersOwnKeepsTheLockMarks", OwnRow, true, {true, false, true}},
                                         TeamRowCase{"AFriendsHidesThem", FriendRow, false, {true, false, true}},
                                         TeamRowCase{"AGuestsHidesThem", GuestRow, false, {true, true, false}}),
                         [](const testing::TestParamInfo<TeamRowCase>& info) { return std::string(info.param.name); });

TEST_F(CharacterDetailTest, AfterAppearingTheFigureWalksInPlaceUnderItsHolder) {
    CharacterDetail& popup = Made(CharacterDetail::Create(CharaRow(Swordsman), true));
    ASSERT_TRUE(popup.NodeGroup().MiniCharaPosition);
    // Created but not yet shown, so the holder must still be empty. A figure made too early would
    // be visible during the opening animation.
    EXPECT_EQ(popup.NodeGroup().MiniCharaPosition->Find("c10001"), nullptr) << "not before the in-animation";
    Shown(&popup);
    EXPECT_NE(popup.NodeGroup().MiniCharaPosition->Find("c10001"), nullptr);
}

// In the order the button plays them. The tests also pass this list to PlayingVoices as the names
// to look for.
const std::vector<std::string> ArcherVoices = {"vo_c10002_common_chara_act_01", "vo_c10002_common_chara_act_02",
                                               "vo_c10002_common_chara_act_03"};

TEST_F(CharacterDetailTest, ThreeCommonVoicesOverFiveTapsPlayInTurnAndCloseStopsThem) {
    CharacterDetail& popup = Shown(CharacterDetail::Create(*OwnCharacter(1, Archer, 12), false));
    std::vector<std::string> heard;
    for (int tap = 0; tap < 5; ++tap) {
        Click(popup.NodeGroup().VoiceButton);
        // A step after the click lets the new voice start and the old one end before the playing
        // ones are counted.
        test.Step();
        const auto playing = PlayingVoices(ArcherVoices);
        // Exactly one voice may play: none means that the tap did nothing, two that the previous
        // voice was not stopped.
        ASSERT_EQ(playing.size(), 1u) << "tap " << tap << ": the voice before stopped";
        heard.push_back(playing.front());
    }
    EXPECT_EQ(heard, (std::vector<std::string>{ArcherVoices[0], ArcherVoices[1], ArcherVoices[2],
                                               ArcherVoices[0], ArcherVoices[1]}));
    // The index names the voice the next tap would play. Five taps over three voices play 0, 1, 2,
    // 0, 1 and leave it at 2.
    EXPECT_EQ(popup.VoiceNum(), 2);
    // Follows the popup through its closing; the plain reference must not be used once it is gone.
    const engine::Ref<CharacterDetail> ref = &popup;
    Click(popup.NodeGroup().CloseButton);
    test.Step();
    // The close button stops the voice straight away, while the popup may still be playing its way
    // out.
    EXPECT_TRUE(PlayingVoices(ArcherVoices).empty());
    EXPECT_TRUE(StepUntilGone(ref));
}

struct VoiceCountCase {
    const char* name;
    int32_t charaId;
    // Expected VoiceNum after each tap; the length of the list is also the number of taps made.
    std::vector<int32_t> indexAfterTaps;
};

void PrintTo(const VoiceCountCase& c, std::ostream* out) { *out << c.name; }

class CharacterDetailVoiceIndex : public roster_testing::DetailPopupTest,
                                  public testing::WithParamInterface<VoiceCountCase> {
protected:
    /// Rider's row holds only empty names; character 10014 has no row.
    void SetUp() override {
        DetailPopupTest::SetUp();
        // A fatal failure or a skip in the base SetUp does not end this one by itself, and the
        // voice table may not be loaded then.
        if (IsSkipped() || HasFatalFailure()) return;
        // A copy of the current table is changed and put back whole, so the voices of the other
        // characters stay as they were.
        TemporaryData::VoiceMap<ScriptMenuCharacterVoice> voices = *TemporaryData::menuCharacerVoiceList();
        ScriptMenuCharacterVoice::Lists lists;
        // Two names are present but both are empty, which has to count as having no voice at all.
        lists[8] = {"", ""};
        voices["c10015"] = std::make_shared<const ScriptMenuCharacterVoice>("c10015", lists);
        // Makes sure that the row is missing even if the sample data has one.
        voices.erase("c10014");
        TemporaryData::SetMenuCharacterVoiceList(std::move(voices));
    }
};

// The index moves on by one and wraps at the number of voices: three give 1, 2, 0, 1 and two give
// 1, 0, 1. With one voice it returns to 0 at every tap. With none it has to stay at 0, where
// wrapping by a count of zero would be a division by zero.
TEST_P(CharacterDetailVoiceIndex, StartsOverAfterTheLastAndStaysAtZeroWithoutVoices) {
    CharacterDetail& popup = Shown(CharacterDetail::Create(CharaRow(GetParam().charaId), true));
    std::vector<int32_t> indices;
    for (std::size_t tap = 0; tap < GetParam().indexAfterTaps.size(); ++tap) {
        Click(popup.NodeGroup().VoiceButton);
        // Read right after the click without a step, so the index has to move within the click
        // itself.
        indices.push_back(popup.VoiceNum());
    }
    EXPECT_EQ(indices, GetParam().indexAfterTaps);
}

INSTANTIATE_TEST_SUITE_P(Table, CharacterDetailVoiceIndex,
                         testing::Values(VoiceCountCase{"ThreeVoices", Archer, {1, 2, 0, 1}},
                                         VoiceCountCase{"TwoVoices", Swordsman, {1, 0, 1}},
                                         VoiceCountCase{"OneVoice", 10005, {0, 0, 0}},
                                         VoiceCountCase{"OnlyEmptyNames", roster_testing::Rider, {0, 0}},
                                         VoiceCountCase{"NoRow", 10014, {0, 0}}),
                         [](const testing::TestParamInfo<VoiceCountCase>& info) { return std::string(info.param.name); });

TEST_F(CharacterDetailTest, TheBackKeyClosesItOnlyWhileTopmostAndLeavesTheVoicePlaying) {
    CharacterDetail& popup = Shown(CharacterDetail::Create(*OwnCharacter(1, Archer, 12), false));
    const engine::Ref<CharacterDetail> ref = &popup;
    Click(popup.NodeGroup().ImageButton);
    // An empty list has no front, so a viewer that did not open is passed on as null for Shown to
    // deal with.
    ImageViewer& viewer = Shown(PopupsOf<ImageViewer>().empty() ? nullptr : PopupsOf<ImageViewer>().front());
    const engine::Ref<ImageViewer> viewerRef = &viewer;
    // The first press belongs to the viewer on top. The detail below must neither close nor begin
    // to leave, or one press would close two popups.
    PressBack();
    EXPECT_TRUE(StepUntilGone(viewerRef)) << "the viewer on top closes";
    EXPECT_TRUE(ref) << "the detail below stays";
    EXPECT_FALSE(ref->IsRunningDisappearEnumeartor());
    // Starts a voice so that the second press has something it could stop.
    Click(popup.NodeGroup().VoiceButton);
    test.Step();
    PressBack();
    // Unlike the close button, the back key closes the popup and lets the voice play on.
    EXPECT_EQ(PlayingVoices(ArcherVoices).size(), 1u);
    EXPECT_TRUE(StepUntilGone(ref));
}

TEST_F(CharacterDetailTest, TheMagnifierOpensTheViewerOnTheCharactersPicture) {
    CharacterDetail& popup = Shown(CharacterDetail::Create(CharaRow(Swordsman), true));
    Click(popup.NodeGroup().ImageButton);
    const auto viewers = PopupsOf<ImageViewer>();
    ASSERT_EQ(viewers.size(), 1u);
    EXPECT_TRUE(viewers.front()->HasStartedAppear());
    // The viewer can also be opened for equipment; from this popup it has to be in its character
    // form.
    EXPECT_FALSE(viewers.front()->Equipment());
    const engine::Image* picture = viewers.front()->NodeGroup().Image.Get();
    ASSERT_NE(picture, nullptr);
    // Swordsman's picture comes from the pack c10001, the same id as the walking figure. Comparing
    // with the sprite from the cache shows that the right picture was loaded, not just any
    // picture.
    EXPECT_EQ(picture->GetSprite(), AssetBundleCache::GetSprite("Download/Character/Pack_c10001/Image/standing.png"));
}

}  // namespace
