/*
 * Fills the global master and save stores with small rows whose numbers are easy to check by hand.
 * The helpers write straight into MasterData or SaveData, so their order matters only where one
 * row refers to another. Most replace a row of the same id, while growth rows and held items are
 * appended. PossessionTest empties both stores and then sets the game constants, so a derived
 * fixture has to call its SetUp before placing rows and its TearDown last.
 */
#pragma once
// Master rows placed by hand for the possession records, and the stores reset around each test.

#include "content/MasterChara.h"
#include "content/MasterCharaActiveSkillGrowth.h"
#include "content/MasterCharaSkillActive.h"
#include "content/MasterData.h"
#include "content/MasterElementSkillPassive.h"
#include "content/MasterElementStone.h"
#include "content/MasterEquipment.h"
#include "content/MasterGameConstant.h"
#include "content/MasterGuestUser.h"
#include "state/SaveData.h"
#include "state/SaveItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace possession_rows {

constexpr int32_t CharaId = 10001;
constexpr int32_t StoneId = 20001;
constexpr int32_t EquipmentId = 30001;

// Constants are stored as text even when they are numbers, and setting a name again replaces its
// value.
inline void SetConstant(const std::string& name, const std::string& value) {
    MasterData::gameConstant().insert_or_assign(name, std::make_shared<MasterGameConstant>(name, value));
}

/// A character (UR, Water unless told) whose stats climb from (100, 50, 20, 10) at level 1 to
/// (1090, 545, 218, 109) at 100.
inline void AddChara(int32_t id = CharaId, int32_t maxLevel = 100, Attribute attribute = Attribute::Water,
                     Rarity rarity = Rarity::UR) {
    MasterChara::Columns columns;
    columns.id = id;
    columns.name = "Aria";
    columns.crown_name = "[King]";
    columns.rarity = rarity;
    columns.attribute = attribute;
    columns.max_level = maxLevel;
    // The ranges divide evenly over the 99 steps to level 100: hp gains 990, which is 10 a level,
    // attack 5, defense 2 and avoidance 1. The end values stay the same when a test passes another
    // maxLevel.
    columns.hp = 100;
    columns.max_hp = 1090;
    columns.attack = 50;
    columns.max_attack = 545;
    columns.defense = 20;
    columns.max_defense = 218;
    columns.avoidance_prob = 10;
    columns.max_avoidance_prob = 109;
    // AddGrowth writes its rows to this same group 7; with another number here the character would
    // not find them.
    columns.chara_active_skill_growth_group_id = 7;
    MasterData::charaList().insert_or_assign(id, std::make_shared<MasterChara>(columns));
}

inline void AddSkill(int32_t skillId, int32_t count) {
    MasterData::charaSkillActive().insert_or_assign(
        skillId,
        std::make_shared<MasterCharaSkillActive>(skillId, "skill", count, "", MasterCharaSkillActive::Contents{}));
}

inline void AddGrowth(int32_t level, int32_t skillId, ActiveSkillType type) {
    // Ids follow the order of the calls, starting at 1. A second row for the same level is added
    // beside the first, not put in its place.
    const auto id = static_cast<int32_t>(MasterData::charaActiveSkillGrowth().size()) + 1;
    MasterData::charaActiveSkillGrowth().push_back(
        std::make_shared<MasterCharaActiveSkillGrowth>(id, 7, level, skillId, type));
}

/// Stats climb from (100, 200, 300) at level 1 to (199, 299, 399) at 100.
inline void AddEquipment(int32_t id = EquipmentId, int32_t sellPrice = 100, int32_t sellRate = 150) {
    // Each stat gains 99 over 99 steps, so one level is worth one point. Only the id and the two
    // selling numbers can be chosen.
    MasterData::equipmentList().insert_or_assign(
        id, std::make_shared<MasterEquipment>(id, 1, "Sword", EquipmentCategory::Weapon, Rarity::SR, AttackType::Attack,
                                              100, 199, 200, 299, 300, 399, 100, 5, 0, 0.0f, sellPrice, sellRate, 10,
                                              50, 0, "", 0));
}

inline void AddStone(int32_t id = StoneId) {
    MasterData::elementStoneList().insert_or_assign(
        id, std::make_shared<MasterElementStone>(id, "Stone", Attribute::Fire, Rarity::SR, 1, 1.0f, 10, 501, 502, 503,
                                                 504, ""));
}

// Appends without looking for a stack of the same item, so two calls for one item leave two
// stacks. The user id is the new position in the list, 1 for the first.
inline void HoldItem(int32_t itemId, int32_t number) {
    auto item = std::make_shared<SaveItem>();
    item->Id = static_cast<int32_t>(SaveData::ItemList().size()) + 1;
    item->ItemId = itemId;
    item->Number = number;
    SaveData::ItemList().push_back(item);
}

struct PossessionTest : testing::Test {
    void SetUp() override {
        // Emptied at the start as well as at the end, so a test does not depend on what ran before
        // it.
        MasterData::Reset();
        SaveData::Reset();
        SetConstant("AWAKE_CHARA_BASE_RATE_1", "10");
        SetConstant("AWAKE_CHARA_BASE_RATE_2", "20");
        SetConstant("AWAKE_CHARA_BASE_RATE_3", "50");
        SetConstant("COMBINE_EQUIPMENT_BASE_RATE_1", "120");
        SetConstant("ENHANCEMENT_CHARA_BASE_EXP", "100");
        SetConstant("ENHANCEMENT_EQUIPMENT_BASE_EXP", "100");
        SetConstant("ENHANCEMENT_RARITY_RATE_SR", "100");
        SetConstant("ENHANCEMENT_RARITY_RATE_UR", "100");
    }
    void TearDown() override {
        SaveData::Reset();
        MasterData::Reset();
    }
};

}  // namespace possession_rows
