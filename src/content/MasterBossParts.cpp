/*
 * Builds the shared read-only record of a boss part from the reader's current row. Two cells go
 * through MasterBossCells because a blank there means something other than 0; the others use the
 * reader's getters directly. The constructor only moves the texts and copies the numbers into
 * place.
 */
#include "content/MasterBossParts.h"

#include "content/MasterBossCells.h"
#include "content/TableCsvReader.h"

#include <utility>

// From appear_pos to stun_prob the parameters are all int32_t, so two swapped arguments compile
// without an error; check any change against the order used in FromRow.
MasterBossParts::MasterBossParts(int32_t id, std::string ai_label, std::string label, int32_t attribute,
                                 std::string motion_appear, std::string motion_dead, std::string appear_conditions,
                                 std::string appear_conditions_parts, int32_t appear_pos, int32_t hp_ratio,
                                 int32_t hp_type, int32_t stun_target, int32_t defense_ratio, int32_t avoid_prob,
                                 int32_t stun_prob, float repop_time, int32_t repop_limit)
    : id_(id), ai_label_(std::move(ai_label)), label_(std::move(label)), attribute_(attribute),
      motion_appear_(std::move(motion_appear)), motion_dead_(std::move(motion_dead)),
      appear_conditions_(std::move(appear_conditions)), appear_conditions_parts_(std::move(appear_conditions_parts)),
      appear_pos_(appear_pos), hp_ratio_(hp_ratio), hp_type_(hp_type), stun_target_(stun_target),
      defense_ratio_(defense_ratio), avoid_prob_(avoid_prob), stun_prob_(stun_prob), repop_time_(repop_time),
      repop_limit_(repop_limit) {}

std::shared_ptr<const MasterBossParts> MasterBossParts::FromRow(const TableCsvReader& reader) {
    // The defaulted cells are read first, so that a load error names them before the others.
    const int32_t stunProb = MasterBossCells::IntOr(reader, "stun_prob", -1);
    // A blank gives 100, while a written 0 is kept as 0, so the two cells mean different things.
    const int32_t defenseRatio = MasterBossCells::IntOr(reader, "defense_ratio", 100);
    // The braces evaluate left to right, so the remaining cells are read in the order listed,
    // starting with id. The two values read above are only slotted into their constructor
    // positions here.
    return std::make_shared<const MasterBossParts>(MasterBossParts{
        reader.GetInt("id"), reader.GetString("ai_label"), reader.GetString("label"), reader.GetInt("attribute"),
        reader.GetString("motion_appear"), reader.GetString("motion_dead"), reader.GetString("appear_conditions"),
        reader.GetString("appear_conditions_parts"), reader.GetInt("appear_pos"), reader.GetInt("hp_ratio"),
        reader.GetInt("hp_type"), reader.GetInt("stun_target"), defenseRatio, reader.GetInt("avoid_prob"), stunProb,
        reader.GetFloat("repop_time"), reader.GetInt("repop_limit")});
}
