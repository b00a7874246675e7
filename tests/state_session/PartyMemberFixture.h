#pragma once
// The sample master set loaded, the user's own characters, stones and equipment placed in the saved
// lists, and a fresh battle record: the ground of the party members' battle status.

#include "MasterSetFixture.h"
#include "SavedRecords.h"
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
        auto character = saved_records::OwnCharacter(charaId, level);
        character->hp = hp;
        return character;
    }
    static std::shared_ptr<SaveElementStone> Stone(int32_t stoneId, int32_t grade = 1, int32_t skillLevel = 3) {
        return saved_records::OwnStone(stoneId, grade, skillLevel);
    }
    static std::shared_ptr<SaveEquipment> Piece(int32_t equipmentId, int32_t skillLevel = 1, int32_t hp = 0) {
        auto piece = saved_records::OwnPiece(equipmentId, skillLevel);
        piece->hp = hp;
        return piece;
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
