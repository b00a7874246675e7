// A party member's battle status built from the user's saved records over the sample master set:
// maximum hit points with equipment and passives, skills, formation, membership and status resets.

#include "state/session/TemporaryBattleCharacter.h"

#include "BattleRows.h"
#include "FriendRows.h"
#include "PartyMemberFixture.h"
#include "SoundFixture.h"
#include "content/MasterCharaSkillActive.h"
#include "content/SoundManager.h"
#include "state/possession/SaveFriendDetail.h"
#include "state/session/BattleRecordJson.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

using battle_rows::Timed;
using saved_records::OwnSlot;

// Builds party members from saved characters, stones and equipment over the master rows and checks
// their status, skills, formation and membership. On creation a member collects the passives of
// its equipment and its stone into two static lists, kept apart from the buffList that holds
// battle buffs and is emptied by a reset. Using skills and formations also writes to the shared
// battle data in TemporaryData, which the backup test then turns into JSON and back. PassiveIds
// keeps the list order, so comparing its result checks the order of the passives too.
std::vector<int32_t> PassiveIds(const std::vector<TemporaryBattleBuff>& buffs) {
    std::vector<int32_t> ids;
    for (const auto& buff : buffs) ids.push_back(buff.PassiveId());
    return ids;
}

using TemporaryBattleCharacterTest = PartyMemberFixture;

// The base case for the tests below: with an empty stone and equipment slot, the character's own
// 500 hit points, attack and defense come through unchanged.
TEST_F(TemporaryBattleCharacterTest, AMemberWithoutStoneAndEquipmentTakesTheCharactersStatus) {
    const auto character = Character(Fire, 1, 500);
    const auto member = Member(*OwnSlot(character));
    EXPECT_EQ(member->BaseMaxHp(), 500);
    EXPECT_EQ(member->Hp(), 500);
    EXPECT_EQ(member->BaseAttack(), character->attack);
    EXPECT_EQ(member->BaseDefense(), character->defense);
    EXPECT_EQ(member->BaseCriticalProb(), 100);
    EXPECT_EQ(member->BaseStunProb(), 0);
    EXPECT_EQ(member->BaseStunAtkProb(), 1);
    EXPECT_EQ(member->Level, 1);
    EXPECT_EQ(member->SkillAwakeningRate, 100);
    EXPECT_EQ(member->UserCharacterId(), character->id);
    EXPECT_EQ(member->MasterCharaId(), Fire);
    EXPECT_EQ(member->Name(), "アルメ");
    EXPECT_EQ(member->GetResourceId(), "c10001");
    EXPECT_EQ(member->Attribute(), Attribute::Fire);
    EXPECT_EQ(member->GetBurstSkill()->id(), 1001);
    EXPECT_FALSE(member->IsEquippingElementStone());
    EXPECT_EQ(member->MasterElementStone(), nullptr);
    // Without a stone the cool time is 0, yet the formation cannot be activated. A cool time of 0
    // alone is not a sign that it is ready.
    EXPECT_EQ(member->GetFormationCoolTime(), 0);
    EXPECT_FALSE(member->CanActivateFormation());
    EXPECT_TRUE(member->Equipments().empty());
    // InvalidData stands for a member that has not moved yet.
    EXPECT_EQ(member->LastPanelMoveData(), PcMoveData::InvalidData());
}

// The same sword with 95 hit points goes to two characters. On the matching attack type it counts
// as 95 x 1.1 = 104.5, cut to 104, which gives 604; on the other it counts as 95 and gives 595.
TEST_F(TemporaryBattleCharacterTest, EquipmentHitPointsCountAtOneHundredTenPercentOnTheCharactersAttackType) {
    const auto sameType = Member(*OwnSlot(Character(Wind, 1, 500), nullptr, Piece(Sword, 1, 95)));
    const auto otherType = Member(*OwnSlot(Character(Fire, 1, 500), nullptr, Piece(Sword, 1, 95)));
    EXPECT_EQ(sameType->BaseMaxHp(), 604);
    EXPECT_EQ(otherType->BaseMaxHp(), 595);
    ASSERT_EQ(otherType->Equipments().size(), 1u);
    EXPECT_EQ(otherType->Equipments()[0].m_MasterEquipmentId, Sword);
    // The piece still reports its own 95. The attack type only matters when the member's maximum
    // is worked out.
    EXPECT_EQ(otherType->Equipments()[0].Hp(), 95);
    EXPECT_EQ(PassiveIds(otherType->staticEquipmentBuffList), std::vector<int32_t>{3}) << "the sword's attack passive";
}

TEST_F(TemporaryBattleCharacterTest, PassivesRaiseTheMaximumByTheEquipmentLastTotal) {
    // Two hit-point passives of 0.1 at skill level 10 and a last total of 0.5: m = 1 + 1.5 x 0.2 x 2.
    const auto fire = Member(*OwnSlot(Character(Fire, 1, 412), nullptr, Piece(Armour, 10, 95)));
    // Passive 42 is the one for Fire only; it is the single id missing from the Water member's
    // list further down.
    EXPECT_EQ(PassiveIds(fire->staticEquipmentBuffList), (std::vector<int32_t>{2, 42, 41, 18, 19, 20}));
    EXPECT_FLOAT_EQ(fire->GetEffectValue(EffectType::EQUIPMENT_LAST_MAX_HP_UP), 0.5f);
    // Each passive of 0.1 has gained 0.1 from level 10, hence the 0.2 in the formula. 516 x 1.6 is
    // 825.6, and the fraction is dropped.
    EXPECT_EQ(fire->BaseMaxHp(), 825) << "(412 + 104) x 1.6";
    // The Fire-only passive stays out for another attribute: m = 1 + 1.5 x 0.2.
    const auto water = Member(*OwnSlot(Character(Water, 1, 412), nullptr, Piece(Armour, 10, 95)));
    EXPECT_EQ(PassiveIds(water->staticEquipmentBuffList), (std::vector<int32_t>{2, 41, 18, 19, 20}));
    // For Water the armour counts as a plain 95 without the ten percent, and 507 x 1.3 = 659.1 is
    // cut to 659.
    EXPECT_EQ(water->BaseMaxHp(), 659) << "(412 + 95) x 1.3";
}

// The static lists take in only rows aimed at the wearer. A row for the whole party is left out
// even though the wearer belongs to that party.
TEST_F(TemporaryBattleCharacterTest, RowsAimedAtOthersNeverBecomeTheMembersBuffs) {
    const auto member = Member(*OwnSlot(Character(Fire), Stone(LanternStone, 3), Piece(Necklace)));
    EXPECT_TRUE(member->staticEquipmentBuffList.empty()) << "the necklace's rows reach the whole party";
    EXPECT_EQ(PassiveIds(member->staticStoneBuffList), (std::vector<int32_t>{2, 4, 1}))
        << "the stone's first passive reaches the whole party";
}

TEST_F(TemporaryBattleCharacterTest, TheSkillSlotsFollowTheCharactersSkillsWithTheirCounts) {
    // At level 20 this character has two active skills; at level 1, as the next test shows, it has
    // only the first.
    const auto character = Character(Fire, 20);
    // The extension is added to the normal count of uses: 2 + 1 = 3 for the second skill, while
    // the first stays at 2.
    character->extend_active_skill_cnts[ActiveSkillType::ActiveSkill2] = 1;
    const auto member = Member(*OwnSlot(character));
    ASSERT_EQ(member->m_ActiveSkills.size(), 2u);
    EXPECT_EQ(member->m_ActiveSkills[0].m_CharaSkillActiveId, 1001);
    EXPECT_EQ(member->m_ActiveSkills[0].ActiveSkillType(), ActiveSkillType::ActiveSkill1);
    EXPECT_EQ(member->m_ActiveSkills[0].MaxUsableCount(), 2);
    EXPECT_EQ(member->m_ActiveSkills[0].UsableCount(), 2);
    EXPECT_EQ(member->m_ActiveSkills[1].m_CharaSkillActiveId, 1002);
    EXPECT_EQ(member->m_ActiveSkills[1].MaxUsableCount(), 3);
    // The lookup goes by skill type, not by position in the list.
    EXPECT_EQ(member->GetActiveSkill(ActiveSkillType::ActiveSkill2)->MasterCharaSkillActive()->id(), 1002);
}

TEST_F(TemporaryBattleCharacterTest, UsingASkillCountsEachUseAndNeverGoesBelowZero) {
    const auto member = Member(*OwnSlot(Character(Fire, 1)));
    // A skill the character does not have yet gives null, so callers must check the pointer before
    // using it.
    ASSERT_EQ(member->GetActiveSkill(ActiveSkillType::ActiveSkill2), nullptr);
    member->ReduceActiveSkillCountLeft(ActiveSkillType::ActiveSkill1, 2);
    EXPECT_EQ(member->GetActiveSkill(ActiveSkillType::ActiveSkill1)->UsableCount(), 0);
    // Nothing is left at this point. The count stays at 0 and the battle's total stays at 2, so
    // only uses that really took place are counted.
    member->ReduceActiveSkillCountLeft(ActiveSkillType::ActiveSkill1, 1);
    EXPECT_EQ(member->GetActiveSkill(ActiveSkillType::ActiveSkill1)->UsableCount(), 0);
    EXPECT_EQ(TemporaryData::BattleData().UseActiveSkillCnt, 2);
    member->ReduceActiveSkillCountLeft(ActiveSkillType::ActiveSkill2, 1);
    EXPECT_EQ(TemporaryData::BattleData().UseActiveSkillCnt, 2) << "a type the member lacks";
    // Refresh gives the member back all its uses.
    member->Refresh();
    EXPECT_EQ(member->GetActiveSkill(ActiveSkillType::ActiveSkill1)->UsableCount(), 2);
}

TEST_F(TemporaryBattleCharacterTest, AThreeRowFormationAddsThreeBuffsAndCountsThree) {
    // The skill-up piece gives the formation rate 1.1; a timed extension lengthens every buff.
    const auto member = Member(*OwnSlot(Character(Fire), Stone(LanternStone, 1, 3), Piece(30010)));
    // The extension has to be on the member before the activation, since the formation buffs get
    // their time when they are made.
    member->buffList.push_back(Timed(EffectType::EXTEND_FORMATION_TIME, 2));
    ASSERT_TRUE(member->CanActivateFormation());
    member->ActivateFormation();

    // The formation buffs go into the list in the battle data, which serves the whole party, and
    // not into the member's buffList. Each entry names its invoker by party index.
    const auto& formations = TemporaryData::BattleData().formationBuffInfoList;
    ASSERT_EQ(formations.size(), 3u);
    const std::array<int32_t, 3> rows{17, 36, 40};
    const std::array<float, 3> seconds{17, 12, 17};
    for (std::size_t i = 0; i < formations.size(); ++i) {
        EXPECT_EQ(formations[i].invokerIndex, member->PartyIndex());
        EXPECT_EQ(formations[i].buff.ActiveId(), rows[i]);
        EXPECT_EQ(formations[i].buff.Invoker(), member->PartyIndex());
        EXPECT_EQ(formations[i].buff.m_Level, 3);
        // An id of 0 shows that the buff does not come from a character's active skill.
        EXPECT_EQ(formations[i].buff.CharaSkillActiveId(), 0);
        EXPECT_FLOAT_EQ(formations[i].buff.Rate(), 1.1f);
        EXPECT_FLOAT_EQ(formations[i].buff.TimeLeft(), seconds[i]);
    }
    // The count goes up by one for each row of the formation, so one activation adds 3 here.
    EXPECT_EQ(TemporaryData::BattleData().UseFormationCnt, 3);
    EXPECT_TRUE(member->IsActivatingFormation());
    // While its formation is running, the member cannot start it again.
    EXPECT_FALSE(member->CanActivateFormation());
    // One pattern: the stronger Fire-only attack buff counts, at the formation rate.
    EXPECT_FLOAT_EQ(member->GetFormationBuffAttack(), 1 + (0.3f + 0.02f) * 1.1f);
}

// The traced panels of one move and whether the stone of the member answers to them.
struct PatternCase {
    std::vector<int32_t> panels;
    bool matches;
};

class TemporaryBattleCharacterPattern : public PartyMemberFixture, public testing::WithParamInterface<PatternCase> {};

// The stone's pattern is panels 1, 5 and 9. A member without a stone never matches, whatever was
// traced.
TEST_P(TemporaryBattleCharacterPattern, MatchesWhenTheStonesThreePanelsAreAmongTheTraced) {
    const auto member = Member(*OwnSlot(Character(Fire), Stone(LanternStone)));
    EXPECT_EQ(member->IsEquippingMatchPatternElementStone(GetParam().panels), GetParam().matches);
    const auto stoneless = Member(*OwnSlot(Character(Fire)));
    EXPECT_FALSE(stoneless->IsEquippingMatchPatternElementStone(GetParam().panels));
}

// The order of the trace does not count and further panels do no harm. Two of the three panels are
// not enough, and 8 in place of 9 fails as well.
INSTANTIATE_TEST_SUITE_P(Traces, TemporaryBattleCharacterPattern,
                         testing::Values(PatternCase{{9, 1, 5}, true}, PatternCase{{1, 5, 9, 3}, true},
                                         PatternCase{{1, 5}, false}, PatternCase{{1, 5, 8}, false}));

TEST_F(TemporaryBattleCharacterTest, TheCoolTimeRunsDownToZeroAndItsRateFollows) {
    const auto member = Member(*OwnSlot(Character(Fire), Stone(LanternStone)));
    EXPECT_FLOAT_EQ(member->GetFormationCoolTime(), 36);
    // The reset does not clear the wait but starts it anew at the full 36, so the formation is
    // blocked right after it.
    member->ResetFormationCoolTimeLeft();
    EXPECT_FALSE(member->CanActivateFormation());
    member->ReduceFormationCoolTimeLeft(9);
    EXPECT_FLOAT_EQ(member->FormationCoolTimeLeft(), 27);
    // The rate is the part still to wait: 27 / 36 = 0.75. It falls as the wait goes on.
    EXPECT_FLOAT_EQ(member->GetFormationCoolTimeRate(), 0.75f);
    // Taking off more than is left stops at 0, which makes the formation ready.
    member->ReduceFormationCoolTimeLeft(100);
    EXPECT_FLOAT_EQ(member->FormationCoolTimeLeft(), 0);
    EXPECT_TRUE(member->CanActivateFormation());
}

// 36 - 40 gives -4, and the reset stores this value without raising it to 0. Readiness must
// therefore mean that nothing above 0 is left; a comparison with exactly 0 would block this
// member.
TEST_F(TemporaryBattleCharacterTest, AReductionBeyondTheCoolTimeMakesTheFormationReadyAtOnce) {
    const auto member = Member(*OwnSlot(Character(Fire), Stone(LanternStone)));
    member->buffList.push_back(Timed(EffectType::REDUCTION_FORMATION_INTERVAL, 40));
    EXPECT_FLOAT_EQ(member->GetFormationCoolTime(), -4);
    member->ResetFormationCoolTimeLeft();
    EXPECT_FLOAT_EQ(member->FormationCoolTimeLeft(), -4);
    EXPECT_TRUE(member->CanActivateFormation());
}

TEST_F(TemporaryBattleCharacterTest, MembershipFollowsTheFriendFlagAndTheUsersCharacterId) {
    // A member of the user's own party has the user's character id and no friend flag.
    const auto own = Member(*OwnSlot(Character(Fire)));
    EXPECT_TRUE(own->IsPossessionCharacter());
    EXPECT_FALSE(own->IsGuestCharacter());
    EXPECT_FALSE(own->IsFriendCharacter());

    SaveCharacter guestCharacter;
    // Fills the record for a character that the user does not possess, so the member built from it
    // counts as a guest.
    guestCharacter.ApplyNotPossessionCharaParam(Water);
    const auto guest = TemporaryBattleCharacter::CreateFromDummy(guestCharacter, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(guest.Ok()) << guest.Error();
    EXPECT_TRUE((*guest)->IsGuestCharacter());
    EXPECT_FALSE((*guest)->IsPossessionCharacter());

    const auto friendDetail = SaveFriendDetail::Create(possession_rows::FriendRow());
    // A friend has parties by attribute; this picks the one for Fire and takes its character,
    // stone and equipment.
    const auto friendMember = TemporaryBattleCharacter::CreateFromFriendParty(*friendDetail, PartyAttribute::Fire);
    ASSERT_TRUE(friendMember.Ok()) << friendMember.Error();
    EXPECT_TRUE((*friendMember)->IsFriendCharacter());
    EXPECT_FALSE((*friendMember)->IsPossessionCharacter());
    EXPECT_FALSE((*friendMember)->IsGuestCharacter());
    EXPECT_EQ((*friendMember)->UserCharacterId(), 41);
    EXPECT_EQ((*friendMember)->m_MasterElementStoneId, possession_rows::StoneId);
    EXPECT_EQ((*friendMember)->Equipments().size(), 1u);

    TemporaryBattleCharacter friendWithoutId;
    friendWithoutId.m_IsFriend = true;
    // Without a user character id the member is a guest, even though the friend flag is set. The
    // id is thus part of the decision and the flag alone is not enough.
    EXPECT_TRUE(friendWithoutId.IsGuestCharacter());
    EXPECT_FALSE(friendWithoutId.IsPossessionCharacter());
}

// The creation needs one clear match. With no Water party it fails, and with two Fire parties it
// also fails instead of taking the first.
TEST_F(TemporaryBattleCharacterTest, AFriendWithoutExactlyOnePartyOfTheAttributeFails) {
    const auto friendDetail = SaveFriendDetail::Create(possession_rows::FriendRow());
    EXPECT_FALSE(TemporaryBattleCharacter::CreateFromFriendParty(*friendDetail, PartyAttribute::Water).Ok());
    // Adds the Fire party a second time, so that the error has to report 2 parties.
    friendDetail->FriendPartyList.push_back(friendDetail->FriendPartyList.front());
    const auto several = TemporaryBattleCharacter::CreateFromFriendParty(*friendDetail, PartyAttribute::Fire);
    ASSERT_FALSE(several.Ok());
    EXPECT_NE(several.Error().find("2 parties"), std::string::npos) << several.Error();
}

// Each id that leads to no master row must end in a failed result whose text names the table and
// the id, so that broken saved data can be traced.
TEST_F(TemporaryBattleCharacterTest, AStoredIdWithoutItsRowFailsTheCreation) {
    SaveCharacter unknown;
    unknown.chara_id = 99999;
    const auto character = TemporaryBattleCharacter::CreateFromDummy(unknown, nullptr, nullptr, nullptr, nullptr);
    ASSERT_FALSE(character.Ok());
    EXPECT_NE(character.Error().find("character table lacks 99999"), std::string::npos) << character.Error();

    const auto fire = Character(Fire);
    const SaveElementStone stone(29999, 1, 1);
    const auto stoneResult = TemporaryBattleCharacter::CreateFromDummy(*fire, &stone, nullptr, nullptr, nullptr);
    ASSERT_FALSE(stoneResult.Ok());
    EXPECT_NE(stoneResult.Error().find("element stone table lacks 29999"), std::string::npos) << stoneResult.Error();

    SaveEquipment piece;
    piece.equipment_id = 39999;
    const auto pieceResult = TemporaryBattleCharacter::CreateFromDummy(*fire, nullptr, &piece, nullptr, nullptr);
    ASSERT_FALSE(pieceResult.Ok());
    EXPECT_NE(pieceResult.Error().find("equipment table lacks 39999"), std::string::npos) << pieceResult.Error();

    // Replaces the sample row of the lantern stone's formation with one that names effect row 999.
    // The stone itself is still found, so the failure comes from one step further along.
    MasterData::elementSkillActive().insert_or_assign(
        2009, std::make_shared<const MasterElementSkillActive>(2009, "陣", "", 9, 36,
                                                               MasterOriginalSkillContents::Contents{999}));
    const SaveElementStone lantern(LanternStone, 1, 1);
    EXPECT_FALSE(TemporaryBattleCharacter::CreateFromDummy(*fire, &lantern, nullptr, nullptr, nullptr).Ok())
        << "a formation effect row the table lacks";
    EXPECT_FALSE(TemporaryBattleCharacter::CreateFromOwnParty(*OwnSlot(nullptr)).Ok()) << "an empty slot";
}

TEST_F(TemporaryBattleCharacterTest, TheDebugCharacterMustBeInTheTable) {
    const auto member = Member(*OwnSlot(Character(Fire)));
    ASSERT_TRUE(member->DebugSetChara(Water).Ok());
    EXPECT_EQ(member->MasterCharaId(), Water);
    EXPECT_EQ(member->Attribute(), Attribute::Water);
    EXPECT_FALSE(member->DebugSetChara(99999).Ok());
    // The failed call left the member as it was: the character from the earlier call is still in
    // place.
    EXPECT_EQ(member->MasterCharaId(), Water);
}

TEST_F(TemporaryBattleCharacterTest, TheDummyIsTheUsersFirstCharacterAlone) {
    // The user has no character yet, so there is nothing to build the dummy from.
    EXPECT_FALSE(TemporaryBattleCharacter::CreateDummy().Ok());
    // Water is saved before Fire, and the dummy must take the first in the list and not the one
    // added last.
    const auto first = Character(Water);
    Character(Fire);
    const auto dummy = TemporaryBattleCharacter::CreateDummy();
    ASSERT_TRUE(dummy.Ok()) << dummy.Error();
    EXPECT_EQ((*dummy)->UserCharacterId(), first->id);
    EXPECT_FALSE((*dummy)->IsEquippingElementStone());
}

TEST_F(TemporaryBattleCharacterTest, AResetRestoresTheBattleStateAndKeepsThePassives) {
    const auto member = Member(*OwnSlot(Character(Fire, 1, 412), Stone(LanternStone, 3), Piece(Armour, 10, 95)));
    // The sizes are noted before the reset, to compare them with the passives left after it.
    const std::size_t equipmentBuffs = member->staticEquipmentBuffList.size();
    const std::size_t stoneBuffs = member->staticStoneBuffList.size();
    // From here on the battle fields are moved away from their start values, so the checks after
    // the reset cannot succeed by accident.
    member->SetHp(1);
    member->ReduceActiveSkillCountLeft(ActiveSkillType::ActiveSkill1, 1);
    member->ResetFormationCoolTimeLeft();
    member->isStun = true;
    member->stunTime = 2;
    member->disableStunTime = 1;
    member->IsAutoRecover = true;
    member->AutoRecoverActiveTime = 3;
    member->AutoRecoverIntervalTime = 1;
    member->AutoRecoverRate = 5;
    member->buffList.push_back(Timed(EffectType::ATK_UP, 0.2f));

    // Hit points return to the maximum with equipment included, not to the character's plain 412.
    member->ResetStatus();
    EXPECT_EQ(member->Hp(), member->BaseMaxHp());
    EXPECT_EQ(member->GetActiveSkill(ActiveSkillType::ActiveSkill1)->UsableCount(), 2);
    EXPECT_FLOAT_EQ(member->FormationCoolTimeLeft(), 0);
    EXPECT_FALSE(member->isStun);
    EXPECT_FLOAT_EQ(member->stunTime, 0);
    EXPECT_FLOAT_EQ(member->disableStunTime, 0);
    EXPECT_FALSE(member->IsAutoRecover);
    EXPECT_FLOAT_EQ(member->AutoRecoverActiveTime, 0);
    EXPECT_FLOAT_EQ(member->AutoRecoverIntervalTime, 0);
    EXPECT_EQ(member->AutoRecoverRate, 0);
    EXPECT_TRUE(member->buffList.empty());
    // Passives come from equipment and stone, not from the course of the battle, so clearing them
    // would weaken the member until it was built anew.
    EXPECT_EQ(member->staticEquipmentBuffList.size(), equipmentBuffs);
    EXPECT_EQ(member->staticStoneBuffList.size(), stoneBuffs);
}

TEST_F(TemporaryBattleCharacterTest, UpdateStatusCopiesTheSavedCharacterWithoutTheConstructionBonus) {
    const auto character = Character(Fire, 1, 412);
    const auto member = Member(*OwnSlot(character, nullptr, Piece(Armour, 10, 95)));
    ASSERT_EQ(member->BaseMaxHp(), 825);
    // UpdateStatus looks for the saved character in this list. Emptying it shows that a missing
    // record leaves the status alone and does not set it to 0.
    SaveData::CharacterList().clear();
    member->UpdateStatus();
    EXPECT_EQ(member->BaseMaxHp(), 825) << "without the saved character nothing changes";
    SaveData::CharacterList().push_back(character);
    character->lv = 5;
    character->hp = 700;
    character->attack = 90;
    member->UpdateStatus();
    EXPECT_EQ(member->Level, 5);
    // The saved 700 is taken over as it is. The armour's points and passives, which had raised 412
    // to 825 at creation, are not worked in again.
    EXPECT_EQ(member->BaseMaxHp(), 700);
    EXPECT_EQ(member->BaseAttack(), 90);
}

TEST_F(TemporaryBattleCharacterTest, TheIndexInThePartyFollowsSwapsWhileThePartyIndexStays) {
    const auto first = Member(*OwnSlot(Character(Fire)));
    const auto second = Member(*OwnSlot(Character(Water)));
    // A reference, so the swap below changes the order in the battle data itself.
    auto& list = TemporaryData::BattleData().characterList;
    EXPECT_EQ(second->GetIndexInParty(), 1);
    // The index in the party is searched for in the list each time and follows the swap. The party
    // index was given at creation and stays 1.
    std::swap(list[0], list[1]);
    EXPECT_EQ(second->GetIndexInParty(), 0);
    EXPECT_EQ(second->PartyIndex(), 1);
    // A member that is not in the list gives -1, which callers must not use as an index.
    EXPECT_EQ(TemporaryBattleCharacter().GetIndexInParty(), -1);
}

TEST_F(TemporaryBattleCharacterTest, TheBackupKeepsTheStoredFieldsAndLeavesTheMoveAndTheSwitchOut) {
    const auto member = Member(*OwnSlot(Character(Fire, 20, 412), Stone(LanternStone, 3), Piece(Armour, 10, 95)));
    // The move data refers to the member itself. It is left out of the backup and reads back as
    // InvalidData, while the plain panel number 4 is stored.
    member->SetLastPanelMoveData(PcMoveData(member, 4));
    member->SetLastPanelNum(4);
    member->Disable = true;
    const std::string json = BattleRecordJson::Write(TemporaryData::BattleData());
    const auto read = BattleRecordJson::Read(json);
    ASSERT_TRUE(read.Ok()) << read.Error();
    // Writing the restored data must give the same text again, so no stored field may be lost or
    // changed on the way through.
    EXPECT_EQ(BattleRecordJson::Write(*read), json);

    const TemporaryBattleCharacter& restored = *read->characterList.at(0);
    EXPECT_EQ(restored.LastPanelMoveData(), PcMoveData::InvalidData());
    EXPECT_EQ(restored.LastPanelNum(), 4);
    // Disable was set to true above but is not stored, so the restored member starts enabled.
    EXPECT_FALSE(restored.Disable);
    EXPECT_EQ(restored.BaseMaxHp(), member->BaseMaxHp());
    EXPECT_EQ(PassiveIds(restored.staticEquipmentBuffList), PassiveIds(member->staticEquipmentBuffList));

    // The ordered variant keeps the keys in the order of the text; plain nlohmann::json would sort
    // them and hide a change of order.
    const auto stored = nlohmann::ordered_json::parse(json);
    std::vector<std::string> keys;
    for (const auto& [key, value] : stored["characterList"][0].items()) keys.push_back(key);
    // The names and their order are part of the stored form. A member renamed or moved in the
    // writer shows up here.
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "hp", "Level", "isStun", "stunTime", "disableStunTime", "IsAutoRecover", "AutoRecoverActiveTime",
                        "AutoRecoverIntervalTime", "AutoRecoverRate", "buffList", "staticStoneBuffList",
                        "staticEquipmentBuffList", "m_IsMaxAwakening", "m_BaseMaxHp", "m_BaseAttack", "m_BaseDefense",
                        "m_BaseCriticalProb", "m_BaseAvoidanceProb", "m_BaseStunProb", "m_BaseStunAtkProb",
                        "m_MasterCharaId", "m_MasterElementStoneId", "m_UserCharacterId", "m_ElementStoneLevel",
                        "m_Equipments", "m_FormationCoolTimeLeft", "m_lastPanelNum", "m_ActiveSkills", "m_partyIndex",
                        "m_IsFriend", "SkillAwakeningRate"}));
}

// Active skills put buffs on their targets and sound through the sound service.
struct TemporaryBattleCharacterSkill : SoundFixture {
    void SetUp() override {
        SoundFixture::SetUp();
        MasterData::Reset();
        TemporaryData::Reset();
        WriteBuiltinSheet("Download/Se/common.acb.bytes", {{"se_cmn_ok", 0.1}});
        WriteBuiltinSheet("Download/Se/battle.acb.bytes", {{"se_btl_buff_start", 0.5}, {"se_btl_debuff_start", 0.5}});
        runtime.Create("SoundManager").AddComponent<SoundManager>();
        runtime.Step();
        surroundings.scene = SoundSceneKind::Battle;
        // The character's master row must exist before the member is built from it. The second
        // argument of Member is the party index, which the buffs later name as their invoker.
        battle_rows::AddChara(10001, Attribute::Fire);
        caster = battle_rows::Member(10001, 2);
    }
    void TearDown() override {
        // Takes the audio away from the manager before the base fixture is torn down.
        SoundManager::UseAudio(nullptr);
        TemporaryData::Reset();
        MasterData::Reset();
        SoundFixture::TearDown();
    }
    static bool Playing(const std::string& cue) { return SoundManager::Instance()->IsPlayingSe(cue); }

    std::shared_ptr<TemporaryBattleCharacter> caster;
};

TEST_F(TemporaryBattleCharacterSkill, PutsABuffOnEachTargetItsConditionsHoldForAtTheSkillUpRate) {
    // The skill-up effect becomes a rate of 1 + 0.25 = 1.25, which is stored in each buff the
    // skill makes.
    caster->buffList.push_back(Timed(EffectType::CHARA_SKILL_UP, 0.25f));
    battle_rows::TestCombatant fire;
    fire.attribute = Attribute::Fire;
    battle_rows::TestCombatant water;
    water.attribute = Attribute::Water;
    // The skill gets plain pointers and does not own the targets; both live on the stack until the
    // test ends.
    std::array<TemporaryBattleStatusBase*, 2> targets{&fire, &water};
    caster->ActivateActiveSkill(
        battle_rows::Active(EffectType::ATK_UP, 0.2f, 10, battle_rows::Only(SpecialCondition::TargetAttribute, 1), 16),
        targets, 1001);

    // The condition is checked for each target by itself: Fire takes the buff, and Water is passed
    // over without stopping the skill.
    ASSERT_EQ(fire.buffList.size(), 1u);
    EXPECT_TRUE(water.buffList.empty());
    const TemporaryBattleBuff& buff = fire.buffList[0];
    EXPECT_EQ(buff.ActiveId(), 16);
    // Buffs from a character's skill are made at level 1, so no level bonus is added to their
    // value.
    EXPECT_EQ(buff.m_Level, 1);
    EXPECT_EQ(buff.Invoker(), 2);
    EXPECT_EQ(buff.CharaSkillActiveId(), 1001);
    EXPECT_FLOAT_EQ(buff.Rate(), 1.25f);
    EXPECT_FLOAT_EQ(buff.TimeLeft(), 10);
    EXPECT_TRUE(Playing("se_btl_buff_start"));
    EXPECT_FALSE(Playing("se_btl_debuff_start"));
}

// The sound is chosen by the kind of the row, here a debuff by its negative value. It plays once
// the skill is used, even though the condition turned down the only target.
TEST_F(TemporaryBattleCharacterSkill, PlaysTheDebuffSoundEvenWhenNoTargetTakesTheBuff) {
    battle_rows::TestCombatant water;
    water.attribute = Attribute::Water;
    std::array<TemporaryBattleStatusBase*, 1> targets{&water};
    caster->ActivateActiveSkill(
        battle_rows::Active(EffectType::DEF_DOWN, -0.2f, 10, battle_rows::Only(SpecialCondition::TargetAttribute, 1)),
        targets, 1001);
    EXPECT_TRUE(water.buffList.empty());
    EXPECT_TRUE(Playing("se_btl_debuff_start"));
    EXPECT_FALSE(Playing("se_btl_buff_start"));
}

}  // namespace
