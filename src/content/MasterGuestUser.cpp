/*
 * Copies one table row into a constant record of twenty integers. FromRow reads the cells by
 * column name and hands them to the constructor by position, so the two argument lists must stay
 * in step. The values are stored exactly as read: no range is checked, no id is looked up in
 * another table and no value, 0 included, gets special treatment.
 */
#include "content/MasterGuestUser.h"

#include "content/TableCsvReader.h"

// The order is the row's id and group, three values for the character, three for the element
// stone, then three equipment blocks of four: id, lv, combine_cnt and skill_passive_lv. All
// parameters share one type, so two swapped arguments still compile and only show up as wrong
// data.
MasterGuestUser::MasterGuestUser(int32_t id, int32_t group_id, int32_t chara_id, int32_t chara_lv,
                                 int32_t chara_awakening_cnt, int32_t element_stone_id,
                                 int32_t element_stone_skill_active_lv, int32_t element_stone_awakening_cnt,
                                 int32_t equipment_id_1, int32_t equipment_lv_1, int32_t equipment_combine_cnt_1,
                                 int32_t equipment_skill_passive_lv_1, int32_t equipment_id_2, int32_t equipment_lv_2,
                                 int32_t equipment_combine_cnt_2, int32_t equipment_skill_passive_lv_2,
                                 int32_t equipment_id_3, int32_t equipment_lv_3, int32_t equipment_combine_cnt_3,
                                 int32_t equipment_skill_passive_lv_3)
    : id_(id), group_id_(group_id), chara_id_(chara_id), chara_lv_(chara_lv), chara_awakening_cnt_(chara_awakening_cnt),
      element_stone_id_(element_stone_id), element_stone_skill_active_lv_(element_stone_skill_active_lv),
      element_stone_awakening_cnt_(element_stone_awakening_cnt), equipment_id_1_(equipment_id_1),
      equipment_lv_1_(equipment_lv_1), equipment_combine_cnt_1_(equipment_combine_cnt_1),
      equipment_skill_passive_lv_1_(equipment_skill_passive_lv_1), equipment_id_2_(equipment_id_2),
      equipment_lv_2_(equipment_lv_2), equipment_combine_cnt_2_(equipment_combine_cnt_2),
      equipment_skill_passive_lv_2_(equipment_skill_passive_lv_2), equipment_id_3_(equipment_id_3),
      equipment_lv_3_(equipment_lv_3), equipment_combine_cnt_3_(equipment_combine_cnt_3),
      equipment_skill_passive_lv_3_(equipment_skill_passive_lv_3) {}

// The getters run before make_shared is entered, so when one throws, no record has been allocated
// and the caller gets nothing half filled.
std::shared_ptr<const MasterGuestUser> MasterGuestUser::FromRow(const TableCsvReader& reader) {
    // Inside braces the getters run from left to right, so with several bad cells the leftmost
    // one's exception is the one that surfaces. The position decides which field a cell lands in:
    // "equipment_id_2" is the thirteenth argument and fills equipment_id_2_. A new column needs
    // its getter here at the same place as its constructor parameter.
    return std::make_shared<const MasterGuestUser>(MasterGuestUser{reader.GetInt("id"),
                                                                   reader.GetInt("group_id"),
                                                                   reader.GetInt("chara_id"),
                                                                   reader.GetInt("chara_lv"),
                                                                   reader.GetInt("chara_awakening_cnt"),
                                                                   reader.GetInt("element_stone_id"),
                                                                   reader.GetInt("element_stone_skill_active_lv"),
                                                                   reader.GetInt("element_stone_awakening_cnt"),
                                                                   reader.GetInt("equipment_id_1"),
                                                                   reader.GetInt("equipment_lv_1"),
                                                                   reader.GetInt("equipment_combine_cnt_1"),
                                                                   reader.GetInt("equipment_skill_passive_lv_1"),
                                                                   reader.GetInt("equipment_id_2"),
                                                                   reader.GetInt("equipment_lv_2"),
                                                                   reader.GetInt("equipment_combine_cnt_2"),
                                                                   reader.GetInt("equipment_skill_passive_lv_2"),
                                                                   reader.GetInt("equipment_id_3"),
                                                                   reader.GetInt("equipment_lv_3"),
                                                                   reader.GetInt("equipment_combine_cnt_3"),
                                                                   reader.GetInt("equipment_skill_passive_lv_3")});
}
