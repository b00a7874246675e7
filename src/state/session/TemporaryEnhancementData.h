#pragma once
// The choices the growth screens carry from scene to scene (the flow chosen on the enhancement top
// screen or by an in-app link, the base, the materials, the awakening item, the alchemy mode, the last
// outcome) and the preview numbers of an enhancement: the experience the base gains, the glint it
// costs and the chance that the base's skill level rises. The game server decides the real outcome.

#include "content/AttackType.h"
#include "state/SaveData.h"
#include "state/session/EnhancementResult.h"
#include "state/session/EnhancementTopItem.h"

#include <cstdint>
#include <memory>
#include <vector>

/// Static holder, main thread only, never written to disk: its values live for the process and survive
/// a return to the title; only the screens that own a value change it.
class TemporaryEnhancementData {
public:
    static EnhancementTopItem& SelectedTopItem();
    /// The user id of the base: a held character, element stone or equipment, by the flow; 0 for none.
    static int32_t& SelectedBaseId();
    /// User ids of the chosen material equipment, in the order chosen. The list object is never replaced.
    static std::vector<int32_t>& SelectedMaterialIdList();
    static EnhancementResult& LastEnhancementResult();
    static int32_t& SelectedAwakeningItemMasterId();
    /// Alchemy: the combine mode that uses an item.
    static bool& SelectedCombineItem();
    /// What the last enhancement raised: the level, an equipment's passive skill, a stone's formation skill.
    static bool& EnhancementResultLevel();
    static bool& EnhancementResultSkill();
    static bool& EnhancementResultFormation();

    /// The first held record of the kind with SelectedBaseId, nullptr for none. Each looks in its own list
    /// only, whatever the flow.
    static std::shared_ptr<SaveCharacter> SelectedBaseCharacter();
    static std::shared_ptr<SaveElementStone> SelectedBaseElementStone();
    static std::shared_ptr<SaveEquipment> SelectedBaseEquipment();
    /// A new list: for each material id in order, the first held equipment with it. An id that names no
    /// held equipment is skipped.
    static SaveData::List<SaveEquipment> GetSelectedMaterialList();

    /// The experience one material gives a base of the attack type: experience times level, times
    /// "TYPE_MATCH_MAGNIFICATION" percent when the types match, rounded half away from zero.
    static int32_t GetGainExp(const SaveEquipment& material, AttackType attackType);
    /// The experience of every selected material for the base character, else the base equipment,
    /// else a base of type Attack; in the equipment flow the equipment only, in the character flow the
    /// character only.
    static int32_t GetGainExp();
    /// The glint the selected materials cost, by their rarities.
    static int32_t GetCost();
    /// One material's skill-up chance in percent, cut down to one decimal: combineCnt 0 weighs 100,
    /// a combined piece "SKILL_LEVEL_RATE_ALCHEMY"; (11 - base skill level) tenths of the material's
    /// probability over the base's rate.
    static double GetSuccessProb(int32_t combineCnt, double materialProb, int32_t baseSkillLevel, double baseRate);
    /// The summed chance of the selected materials for the base stone, else the base equipment, else
    /// a base of skill level 1 and rate 100; in the equipment flow the equipment only, in the stone
    /// flow the stone only. Not capped: the screens show 100 % for any sum above.
    static double GetSuccessProb();

    /// Tests only: every value back to its start.
    static void Reset();
};
