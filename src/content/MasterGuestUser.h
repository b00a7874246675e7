/*
 * Holds a flat, read-only copy of a row: values enter through the constructor and leave through
 * getters that return them by value. There are no setters, and FromRow hands out a pointer to
 * const, so holders can share one record without seeing it change.
 */
#pragma once
// One row of "guest_user.csv": a character that quests of a guest group lend to the party.

#include <cstdint>
#include <memory>

// A forward declaration is enough because FromRow takes the reader by reference; users of this
// header do not pull in the reader's own.
class TableCsvReader;

class MasterGuestUser {
public:
    // Twenty parameters of one type, matched by position alone; callers should follow the order of
    // the fields below.
    MasterGuestUser(int32_t id, int32_t group_id, int32_t chara_id, int32_t chara_lv, int32_t chara_awakening_cnt,
                    int32_t element_stone_id, int32_t element_stone_skill_active_lv,
                    int32_t element_stone_awakening_cnt, int32_t equipment_id_1, int32_t equipment_lv_1,
                    int32_t equipment_combine_cnt_1, int32_t equipment_skill_passive_lv_1, int32_t equipment_id_2,
                    int32_t equipment_lv_2, int32_t equipment_combine_cnt_2, int32_t equipment_skill_passive_lv_2,
                    int32_t equipment_id_3, int32_t equipment_lv_3, int32_t equipment_combine_cnt_3,
                    int32_t equipment_skill_passive_lv_3);
    /// The current row of "guest_user.csv"; throws what the reader's getters throw.
    static std::shared_ptr<const MasterGuestUser> FromRow(const TableCsvReader& reader);

    int32_t id() const { return id_; }
    // Not checked for uniqueness here, so rows with the same group can exist side by side.
    int32_t group_id() const { return group_id_; }
    int32_t chara_id() const { return chara_id_; }
    int32_t chara_lv() const { return chara_lv_; }
    int32_t chara_awakening_cnt() const { return chara_awakening_cnt_; }
    int32_t element_stone_id() const { return element_stone_id_; }
    int32_t element_stone_skill_active_lv() const { return element_stone_skill_active_lv_; }
    int32_t element_stone_awakening_cnt() const { return element_stone_awakening_cnt_; }
    // The three equipment slots are separate getters rather than an array, so code that handles
    // all of them has to name each suffix, _1 to _3.
    int32_t equipment_id_1() const { return equipment_id_1_; }
    int32_t equipment_lv_1() const { return equipment_lv_1_; }
    int32_t equipment_combine_cnt_1() const { return equipment_combine_cnt_1_; }
    int32_t equipment_skill_passive_lv_1() const { return equipment_skill_passive_lv_1_; }
    int32_t equipment_id_2() const { return equipment_id_2_; }
    int32_t equipment_lv_2() const { return equipment_lv_2_; }
    int32_t equipment_combine_cnt_2() const { return equipment_combine_cnt_2_; }
    int32_t equipment_skill_passive_lv_2() const { return equipment_skill_passive_lv_2_; }
    int32_t equipment_id_3() const { return equipment_id_3_; }
    int32_t equipment_lv_3() const { return equipment_lv_3_; }
    int32_t equipment_combine_cnt_3() const { return equipment_combine_cnt_3_; }
    int32_t equipment_skill_passive_lv_3() const { return equipment_skill_passive_lv_3_; }

private:
    // Fields are initialized in the order declared here, whatever the constructor's list says. A
    // new column needs a field, a parameter, an initializer and a getter call in FromRow.
    int32_t id_;
    int32_t group_id_;
    int32_t chara_id_;
    int32_t chara_lv_;
    int32_t chara_awakening_cnt_;
    int32_t element_stone_id_;
    int32_t element_stone_skill_active_lv_;
    int32_t element_stone_awakening_cnt_;
    int32_t equipment_id_1_;
    int32_t equipment_lv_1_;
    int32_t equipment_combine_cnt_1_;
    int32_t equipment_skill_passive_lv_1_;
    int32_t equipment_id_2_;
    int32_t equipment_lv_2_;
    int32_t equipment_combine_cnt_2_;
    int32_t equipment_skill_passive_lv_2_;
    int32_t equipment_id_3_;
    int32_t equipment_lv_3_;
    int32_t equipment_combine_cnt_3_;
    int32_t equipment_skill_passive_lv_3_;
};
