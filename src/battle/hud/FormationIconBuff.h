#pragma once
// The formation-buff icon of a header formation slot: the buff's kind, attribute and rarity, and its
// remaining duration in three effect phases; it removes itself when its member's formation is over.

#include "content/EffectType.h"
#include "script/TvBehaviour.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {
class Object;
}

class TemporaryBattleCharacter;

/// Main thread only.
class FormationIconBuff final : public TvBehaviour {
public:
    static constexpr const char* TemplatePath = "Download/UiScene/Pack_Battle/FormationIcon/FormationIcon.prefab";
    static constexpr const char* EffectDurationName = "EffectDuration";
    static constexpr const char* DurationTag = "NoName";
    static constexpr const char* StartSe = "se_btl_formation_start";
    static constexpr const char* FinishSe = "se_btl_formation_finish";
    static constexpr int32_t StartEffectId = 50001;
    static constexpr int32_t PhaseEffectIds[3] = {50005, 50006, 50007};
    /// Not exactly two thirds and one third.
    static constexpr float PhaseOneEnd = 0.66666f;
    static constexpr float PhaseTwoEnd = 0.33333f;

    /// The nodes a buff kind switches on: the picture under "BuffIcon/Buff", the text under "BuffText"
    /// (empty: none) and the plate under "Base".
    struct Kind {
        std::string_view picture;
        std::string_view text;
        std::string_view plate;
        bool operator==(const Kind&) const = default;
    };
    static Kind KindOf(EffectType type);
    /// The kind of the first effect row of the member's stone skill; a skill without rows (or no
    /// stone) counts as any other code.
    static Kind KindOf(const TemporaryBattleCharacter& member);

    /// Before the first run.
    void Set(const std::shared_ptr<TemporaryBattleCharacter>& member) { charaData = member; }

protected:
    void TvStart() override;
    void TvUpdate() override {}
    void TvDestroy() override {}

private:
    void ShowMarks(const TemporaryBattleCharacter& member);
    engine::Routine Duration();

    std::weak_ptr<TemporaryBattleCharacter> charaData;
};
