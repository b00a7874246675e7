/*
 * Builds monster status lines from three sources: the server's wire record, explicit values and a
 * table row. The wire path takes optional texts and turns what is absent or unreadable into 0 or
 * an empty string, so it reports no error. The table path relies on the reader's getters, which
 * may throw, and puts 100 in empty cells of three probability columns. All three give the same
 * plain struct, so later code need not know the source.
 */
#include "state/session/TemporaryMonsterBase.h"

#include "content/MasterBossCells.h"
#include "content/TableCsvReader.h"
#include "net/QuestRecords.h"
#include "state/LenientNumber.h"

#include <charconv>
#include <utility>

namespace {

// Accepts a text only if the whole of it is a number: "1.5" gives 1.5, while "1.5s", an empty text
// and a value out of range give 0.
float ParseFloatLeniently(const net::wire::Text& text) {
    if (!text) return 0;
    float value = 0;
    const char* end = text->data() + text->size();
    // from_chars does not depend on the locale, so the decimal point is a dot on every device. It
    // stops at the first character it can't use, hence the check that it reached the end.
    const auto [ptr, ec] = std::from_chars(text->data(), end, value);
    return ec == std::errc{} && ptr == end ? value : 0;
}

}  // namespace

// A missing critical_prob, stun_atk_prob or stun_prob becomes 0 here, unlike the 100 that FromRow
// gives for an empty cell.
TemporaryMonsterBase::TemporaryMonsterBase(const net::wire::MonsterBase& row)
    : id(ParseInt32Leniently(row.id)),
      quest_id(ParseInt32Leniently(row.quest_id)),
      label(row.label.value_or("")),
      monster_type(ParseInt32Leniently(row.monster_type)),
      resource_id(row.resource_id.value_or("")),
      attribute(ParseInt32Leniently(row.attribute)),
      ai_label(row.ai_label.value_or("")),
      hp(ParseInt32Leniently(row.hp)),
      attack(ParseInt32Leniently(row.attack)),
      defense(ParseInt32Leniently(row.defense)),
      hit_prob(ParseInt32Leniently(row.hit_prob)),
      critical_prob(ParseInt32Leniently(row.critical_prob)),
      stun_atk_prob(ParseInt32Leniently(row.stun_atk_prob)),
      stun_prob(ParseInt32Leniently(row.stun_prob)),
      target_panel(ParseInt32Leniently(row.target_panel)),
      interval_min(ParseFloatLeniently(row.interval_min)),
      interval_max(ParseFloatLeniently(row.interval_max)),
      prism(ParseInt32Leniently(row.prism)),
      reward_group_no(ParseInt32Leniently(row.reward_group_no)) {}

// Parameters share the names of the fields: in each initialiser the outer name is the field and
// the inner one the parameter. Many neighbours are of type int32_t, so swapped arguments compile
// without an error; prism, for one, comes before the stun values here but after them in the
// struct.
TemporaryMonsterBase::TemporaryMonsterBase(int32_t id, int32_t quest_id, std::string label, int32_t monster_type,
                                           std::string resource_id, int32_t attribute, std::string ai_label, int32_t hp,
                                           int32_t attack, int32_t defense, int32_t hit_prob, int32_t critical_prob,
                                           float interval_min, float interval_max, int32_t prism,
                                           int32_t stun_atk_prob, int32_t stun_prob, int32_t target_panel,
                                           int32_t reward_group_no)
    : id(id),
      quest_id(quest_id),
      label(std::move(label)),
      monster_type(monster_type),
      resource_id(std::move(resource_id)),
      attribute(attribute),
      ai_label(std::move(ai_label)),
      hp(hp),
      attack(attack),
      defense(defense),
      hit_prob(hit_prob),
      critical_prob(critical_prob),
      stun_atk_prob(stun_atk_prob),
      stun_prob(stun_prob),
      target_panel(target_panel),
      interval_min(interval_min),
      interval_max(interval_max),
      prism(prism),
      reward_group_no(reward_group_no) {}

TemporaryMonsterBase TemporaryMonsterBase::FromRow(const TableCsvReader& reader) {
    // Read in the table's column order, so that a missing column is reported in that order too.
    TemporaryMonsterBase line;
    // Filled by separate statements rather than by the long constructor, because C++ leaves the
    // evaluation order of function arguments open and the columns would then be read in no fixed
    // order.
    line.id = reader.GetInt("id");
    line.quest_id = reader.GetInt("quest_id");
    line.label = reader.GetString("label");
    line.monster_type = reader.GetInt("monster_type");
    line.resource_id = reader.GetString("resource_id");
    line.attribute = reader.GetInt("attribute");
    line.ai_label = reader.GetString("ai_label");
    line.hp = reader.GetInt("hp");
    line.attack = reader.GetInt("attack");
    line.defense = reader.GetInt("defense");
    line.hit_prob = reader.GetInt("hit_prob");
    // These three columns may have empty cells; the last argument is the value used for one.
    line.critical_prob = MasterBossCells::IntOr(reader, "critical_prob", 100);
    line.stun_atk_prob = MasterBossCells::IntOr(reader, "stun_atk_prob", 100);
    line.stun_prob = MasterBossCells::IntOr(reader, "stun_prob", 100);
    line.interval_min = reader.GetFloat("interval_min");
    line.interval_max = reader.GetFloat("interval_max");
    line.prism = reader.GetInt("prism");
    line.target_panel = reader.GetInt("target_panel");
    line.reward_group_no = reader.GetInt("reward_group_no");
    return line;
}
