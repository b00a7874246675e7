#pragma once
// The sample master set loaded, the user's own characters, stones and equipment placed in the saved
// lists, and a fresh battle record: the ground of the party members' battle status.

#include "MasterSetFixture.h"
#include "net/RosterRecords.h"
#include "state/SaveData.h"
#include "state/SaveEquipment.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "state/possession/SaveParty.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

struct PartyMemberFixture : MasterSetFixture {
    // Sample rows: 10001 Fire, Defense type, Long range; 10002 Water, Magic type; 10004 Wind, Attack type.
    static constexpr int32_t Fire = 10001;
    static constexpr int32_t Water = 10002;
    static constexpr int32_t Wind = 10004;
    // The sword is of the Attack type with an attack passive; the armour of the Defense type with two
    // hit-point passives (the second for Fire only), the equipment-last codes and the bless-up; the
    // necklace has party-wide passives only; the lantern stone fires a three-row formation on 9, 1, 5.
    static constexpr int32_t Sword = 30001;
    static constexpr int32_t Armour = 30011;
    static constexpr int32_t Necklace = 30008;
    static constexpr int32_t LanternStone = 20009;

    void SetUp() override {
        MasterSetFixture::SetUp();
        TemporaryData::Reset();
        InstallSampleSet();
        const auto loaded = MasterData::ReadMasterData();
        ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    }
    void TearDown() override {
        TemporaryData::Reset();
        MasterSetFixture::TearDown();
    }

    /// An owned character of the row at the level, with the hit points given.
    static std::shared_ptr<SaveCharacter> Character(int32_t charaId, int32_t level = 1, int32_t hp = 500) {
        net::wire::UserCharacter row;
        row.id = std::to_string(SaveData::CharacterList().size() + 1);
        row.chara_id = std::to_string(charaId);
        row.level = std::to_string(level);
        row.awakening_cnt = "1";
        auto character = std::make_shared<SaveCharacter>(row);
        character->hp = hp;
        SaveData::CharacterList().push_back(character);
        return character;
    }
    static std::shared_ptr<SaveElementStone> Stone(int32_t stoneId, int32_t grade = 1, int32_t skillLevel = 3) {
        auto stone = std::make_shared<SaveElementStone>(stoneId, grade, skillLevel);
        stone->id = static_cast<int32_t>(SaveData::ElementStoneList().size()) + 1;
        SaveData::ElementStoneList().push_back(stone);
        return stone;
    }
    static std::shared_ptr<SaveEquipment> Piece(int32_t equipmentId, int32_t skillLevel = 1, int32_t hp = 0) {
        auto piece = std::make_shared<SaveEquipment>(equipmentId, 1, 0, skillLevel);
        piece->id = static_cast<int32_t>(SaveData::EquipmentList().size()) + 1;
        piece->hp = hp;
        SaveData::EquipmentList().push_back(piece);
        return piece;
    }
    /// An own party slot of the records.
    static std::shared_ptr<SaveParty> Slot(const std::shared_ptr<SaveCharacter>& character,
                                           const std::shared_ptr<SaveElementStone>& stone = nullptr,
                                           const std::shared_ptr<SaveEquipment>& piece1 = nullptr,
                                           const std::shared_ptr<SaveEquipment>& piece2 = nullptr) {
        auto slot = std::make_shared<SaveParty>();
        slot->party_number = 1;
        slot->user_character_id = character ? character->id : 0;
        slot->user_element_stone_id = stone ? stone->id : 0;
        slot->user_equipment_id_1 = piece1 ? piece1->id : 0;
        slot->user_equipment_id_2 = piece2 ? piece2->id : 0;
        return slot;
    }
    /// The slot's member, in the battle record's character list at the next party index.
    static std::shared_ptr<TemporaryBattleCharacter> Member(const SaveParty& slot) {
        auto created = TemporaryBattleCharacter::CreateFromOwnParty(slot);
        EXPECT_TRUE(created.Ok()) << created.Error();
        if (!created.Ok()) return std::make_shared<TemporaryBattleCharacter>();
        auto& list = TemporaryData::BattleData().characterList;
        (*created)->SetPartyIndex(static_cast<int32_t>(list.size()));
        list.push_back(*created);
        return *created;
    }
};
