/*
 * Keeps the choices of the growth screens in one object that lives for the whole process, and
 * works out preview numbers from them. The accessors return references into that object, so
 * screens read and write it directly and nothing is told of a change. Bases and materials are
 * stored as ids only and looked up in SaveData at each call, so a preview follows the current
 * lists. The parameterless previews resolve the base where they need one, walk the selected
 * materials and add up a per-material value. The chosen flow settles which kind of record the base
 * id may mean.
 */
#include "state/session/TemporaryEnhancementData.h"

#include "content/MasterChara.h"
#include "content/MasterElementStone.h"
#include "content/MasterEquipment.h"
#include "content/MasterGameConstant.h"
#include "state/SaturatedInt.h"
#include "state/SaveEquipment.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"

#include <algorithm>
#include <cmath>

namespace {

// The initial values here are the start state. Reset repeats them by hand, so a new field needs a
// line there too.
struct EnhancementChoices {
    EnhancementTopItem selectedTopItem = EnhancementTopItem::None;
    int32_t selectedBaseId = 0;
    std::vector<int32_t> selectedMaterialIdList;
    EnhancementResult lastEnhancementResult = EnhancementResult::Success;
    int32_t selectedAwakeningItemMasterId = 0;
    bool selectedCombineItem = false;
    bool enhancementResultLevel = false;
    bool enhancementResultSkill = false;
    bool enhancementResultFormation = false;
};

// Built at the first call, so it is ready whichever accessor runs first. The object is not
// replaced later, which keeps the references handed out valid.
EnhancementChoices& Choices() {
    static EnhancementChoices choices;
    return choices;
}

// Linear search that stops at the first match. It reads the id through each pointer, so the list
// must hold no null entries. The returned pointer shares ownership and keeps the record alive even
// if the list drops it.
template <typename Record>
std::shared_ptr<Record> FirstWithId(const SaveData::List<Record>& list, int32_t id) {
    const auto found =
        std::find_if(list.begin(), list.end(), [id](const std::shared_ptr<Record>& record) { return record->id == id; });
    return found == list.end() ? nullptr : *found;
}

}  // namespace

EnhancementTopItem& TemporaryEnhancementData::SelectedTopItem() { return Choices().selectedTopItem; }
int32_t& TemporaryEnhancementData::SelectedBaseId() { return Choices().selectedBaseId; }
std::vector<int32_t>& TemporaryEnhancementData::SelectedMaterialIdList() { return Choices().selectedMaterialIdList; }
EnhancementResult& TemporaryEnhancementData::LastEnhancementResult() { return Choices().lastEnhancementResult; }
int32_t& TemporaryEnhancementData::SelectedAwakeningItemMasterId() {
    return Choices().selectedAwakeningItemMasterId;
}
bool& TemporaryEnhancementData::SelectedCombineItem() { return Choices().selectedCombineItem; }
bool& TemporaryEnhancementData::EnhancementResultLevel() { return Choices().enhancementResultLevel; }
bool& TemporaryEnhancementData::EnhancementResultSkill() { return Choices().enhancementResultSkill; }
bool& TemporaryEnhancementData::EnhancementResultFormation() { return Choices().enhancementResultFormation; }

std::shared_ptr<SaveCharacter> TemporaryEnhancementData::SelectedBaseCharacter() {
    return FirstWithId(SaveData::CharacterList(), SelectedBaseId());
}

std::shared_ptr<SaveElementStone> TemporaryEnhancementData::SelectedBaseElementStone() {
    return FirstWithId(SaveData::ElementStoneList(), SelectedBaseId());
}

std::shared_ptr<SaveEquipment> TemporaryEnhancementData::SelectedBaseEquipment() {
    return FirstWithId(SaveData::EquipmentList(), SelectedBaseId());
}

// An id chosen twice puts the same record in the result twice, and the gain, cost and chance sums
// then count it twice.
SaveData::List<SaveEquipment> TemporaryEnhancementData::GetSelectedMaterialList() {
    SaveData::List<SaveEquipment> materials;
    for (const int32_t id : SelectedMaterialIdList())
        if (auto material = FirstWithId(SaveData::EquipmentList(), id)) materials.push_back(std::move(material));
    return materials;
}

// Example: experience 50 at level 3 gives 150; with matching types and a magnification of 150 it
// becomes 150 * 1.5 = 225. Without a match it stays 150.
int32_t TemporaryEnhancementData::GetGainExp(const SaveEquipment& material, AttackType attackType) {
    const MasterEquipment& master = material.MasterEquipment();
    // Downloaded values: the product and the total stay within the int range.
    double value = SaturatedInt::From(int64_t{master.experience()} * material.level);
    if (attackType == master.attack_type()) {
        const double magnification = MasterGameConstant::Get("TYPE_MATCH_MAGNIFICATION").GetFloat();
        value = value * (magnification / 100);
    }
    // Rounding comes before the conversion to an integer, so a scaled value of 12.5 counts as 13.
    return SaturatedInt::Truncated(std::round(value));
}

int32_t TemporaryEnhancementData::GetGainExp() {
    // In an enhancement flow only the flow's own kind is the base: the user ids of the three kinds are
    // counted apart, so a character or stone may share the id of an equipment base.
    const EnhancementTopItem flow = SelectedTopItem();
    // Used when neither lookup below finds a base, so a preview without a base still gives a
    // number.
    AttackType attackType = AttackType::Attack;
    // The character is tried first, and the equipment only when no character was found. The flow
    // check replaces a lookup by nullptr, which keeps a record of the wrong kind with the same id
    // from setting the type.
    const auto character = flow == EnhancementTopItem::EnhancementEquipment ? nullptr : SelectedBaseCharacter();
    if (character) attackType = character->MasterChara().attack_type();
    else if (const auto equipment = flow == EnhancementTopItem::EnhancementCharacter ? nullptr : SelectedBaseEquipment())
        attackType = equipment->MasterEquipment().attack_type();
    // Summed in 64 bits and narrowed once at the end, so a large selection saturates instead of
    // wrapping.
    int64_t gained = 0;
    for (const auto& material : GetSelectedMaterialList()) gained += GetGainExp(*material, attackType);
    return SaturatedInt::From(gained);
}

int32_t TemporaryEnhancementData::GetCost() {
    int64_t cost = 0;
    for (const auto& material : GetSelectedMaterialList()) cost += material->MasterEquipment().GetEnhancementCost();
    return SaturatedInt::From(cost);
}

// Example: combineCnt 0, probability 50, level 4 and base rate 300. (11 - 4) * 50 = 350, a tenth
// is 35, over 300 and times 100 is 11.66..., the weight of 100 leaves it so, and the cut gives
// 11.6. At level 11 the chance is 0.
double TemporaryEnhancementData::GetSuccessProb(int32_t combineCnt, double materialProb, int32_t baseSkillLevel,
                                                double baseRate) {
    const double weight =
        combineCnt == 0 ? 100.0 : static_cast<double>(MasterGameConstant::Get("SKILL_LEVEL_RATE_ALCHEMY").GetFloat());
    // The steps stay separate and in this order because each floating-point operation rounds.
    // Regrouping them could move a result across a tenth and change what the floor below yields.
    double chance = (11 - baseSkillLevel) * materialProb;
    chance = chance / 10;
    chance = chance / baseRate;
    chance = chance * 100;
    chance = weight * chance;
    chance = chance / 100;
    chance = chance * 10;
    return std::floor(chance) / 10;
}

double TemporaryEnhancementData::GetSuccessProb() {
    int32_t skillLevel = 1;
    double rate = 100;
    const EnhancementTopItem flow = SelectedTopItem();
    // Here the stone takes precedence over the equipment, and the flow again rules out the wrong
    // kind.
    if (const auto stone = flow == EnhancementTopItem::EnhancementEquipment ? nullptr : SelectedBaseElementStone()) {
        skillLevel = stone->skill_level;
        // A stone without a master row keeps the rate of 100 but still uses its own skill level.
        if (const auto master = stone->MasterElementStone()) rate = master->GetBaseSkillLevelRate();
    } else if (const auto equipment = flow == EnhancementTopItem::EnhancementElementStone ? nullptr : SelectedBaseEquipment()) {
        skillLevel = equipment->skill_level;
        rate = equipment->MasterEquipment().GetBaseSkillLevelRate();
    }
    // Each material is cut to a tenth before it is added: two chances of 11.66... give 11.6 + 11.6
    // = 23.2, where cutting the sum would give 23.3. No materials give 0.
    double chance = 0;
    for (const auto& material : GetSelectedMaterialList())
        chance += GetSuccessProb(material->combine_cnt, material->MasterEquipment().skill_passive_level_success_prob(),
                                 skillLevel, rate);
    return chance;
}

void TemporaryEnhancementData::Reset() {
    // The list object stays the one callers may hold.
    EnhancementChoices& choices = Choices();
    std::vector<int32_t>& materials = choices.selectedMaterialIdList;
    // Emptied in place, so a reference taken from SelectedMaterialIdList sees the empty list.
    materials.clear();
    choices.selectedTopItem = EnhancementTopItem::None;
    choices.selectedBaseId = 0;
    choices.lastEnhancementResult = EnhancementResult::Success;
    choices.selectedAwakeningItemMasterId = 0;
    choices.selectedCombineItem = false;
    choices.enhancementResultLevel = false;
    choices.enhancementResultSkill = false;
    choices.enhancementResultFormation = false;
}
