/*
 * Reads a skill row and answers which effects it applies and of what kind. The slots hold ids,
 * which are resolved in the effect table at each query, so that table has to be loaded first. The
 * effect type in the first slot decides how the other slots are read: as further effects or as the
 * candidates of a random debuff.
 */
#include "content/MasterCharaSkillActive.h"

#include "content/EffectType.h"
#include "content/MasterCells.h"
#include "content/MasterOriginalSkillActive.h"
#include "content/TableCsvReader.h"

#include <utility>

namespace {

int32_t Code(EffectType type) { return static_cast<int32_t>(type); }

}  // namespace

MasterCharaSkillActive::MasterCharaSkillActive(int32_t id, std::string name, int32_t active_skill_cnt,
                                               std::string description, const Contents& contents)
    : MasterOriginalSkillContents(contents), id_(id), name_(std::move(name)), active_skill_cnt_(active_skill_cnt),
      description_(MasterCells::MultiLineText(std::move(description))) {}

std::shared_ptr<const MasterCharaSkillActive> MasterCharaSkillActive::FromRow(const TableCsvReader& reader) {
    return std::make_shared<const MasterCharaSkillActive>(
        MasterCharaSkillActive{reader.GetInt("id"), reader.GetString("name"), reader.GetInt("active_skill_cnt"),
                               reader.GetString("description"), ReadContents(reader)});
}

MasterCharaSkillActive::EffectList MasterCharaSkillActive::MasterOriginalSkillActiveList() const {
    const auto& effects = MasterData::originalSkillActive();
    const auto& first = effects.at(content_00());
    // With slots 5, 8 and 9, a random debuff in row 5 yields row 5 here and rows 8 and 9 from the
    // method below; any other type yields the three rows here.
    if (first->effect_type() != EffectType::RANDAM_DEBUFF) return RowsIn(effects);
    if (content_00() > 0) return {first};
    return {};
}

MasterCharaSkillActive::EffectList MasterCharaSkillActive::MasterOriginalRandomSkillActiveList() const {
    EffectList candidates;
    // Starts at 1 because slot 0 holds the random debuff itself. Ids of 0 or less mark empty slots
    // and are skipped.
    for (std::size_t slot = 1; slot < contents().size(); ++slot)
        if (contents()[slot] > 0) candidates.push_back(MasterData::originalSkillActive().at(contents()[slot]));
    return candidates;
}

template <typename Kind>
bool MasterCharaSkillActive::AnyEffect(Kind isKind) const {
    // Slot by slot: an unknown id after the first match is never looked up.
    for (const int32_t id : contents())
        if (id > 0 && isKind(Code(MasterData::originalSkillActive().at(id)->effect_type()))) return true;
    return false;
}

bool MasterCharaSkillActive::IsAttack() const { return AnyEffect(CheckAttackType); }

bool MasterCharaSkillActive::IsHeal() const { return AnyEffect(CheckHealType); }

// Support is whatever is neither attack nor heal, so a skill with a damage effect and such an
// effect counts as both attack and support.
bool MasterCharaSkillActive::IsSupport() const {
    return AnyEffect([](int32_t type) { return !CheckAttackType(type) && !CheckHealType(type); });
}

bool MasterCharaSkillActive::CheckAttackType(int32_t effectType) {
    // The range test depends on the order of the enumerators: a type inserted between these two
    // becomes an attack and stops counting as support.
    return effectType == Code(EffectType::DAMAGE) ||
           (effectType >= Code(EffectType::DAMAGE_UP_NOW_HP_HIGH) && effectType <= Code(EffectType::RETURN_HP));
}

bool MasterCharaSkillActive::CheckHealType(int32_t effectType) {
    return effectType == Code(EffectType::RECOVER) || effectType == Code(EffectType::REGENE);
}
