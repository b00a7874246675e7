#pragma once
// A developer overlay for the battle scene: each battle frame it rebuilds one label per alive main
// party member, per registered enemy and boss hit area with the status values the mode chooses, and
// one with the prism gauge. Outside the battle scene the last labels stay as they are.

#include "debug/DebugFont.h"
#include "engine/Component.h"
#include "engine/Ref.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Object;
}
class TemporaryBattleStatusBase;

class BattleDebugParam final : public engine::Component {
public:
    enum class ParamDatal : int32_t { None = 0, ATK_DEF_Buff = 1, AttrBute = 2, Other = 3 };
    static constexpr const char* FontPath = DebugFontPath;
    static constexpr const char* LabelName = "DebugText";
    static constexpr int32_t PartyFontSize = 14;
    static constexpr int32_t EnemyFontSize = 20;
    static constexpr int32_t PrismFontSize = 25;

    /// The values a label shows, read from one status record (all 0 for a hit area without one).
    struct Values {
        int32_t Level = 0, Hp = 0, MaxHp = 0, Attack = 0, Defense = 0, DamageCut = 0;
        float FormationAttack = 0, FormationDefense = 0, ActiveAttack = 0, ActiveDefense = 0;
        int32_t AttrAttack = 0, AttrDefense = 0;
        /// Resistance fractions against Fire, Water, Earth and Wind.
        std::array<float, 4> Resist{};
        int32_t Critical = 0, Stun = 0, Avoidance = 0, PrismDrop = 0;
    };
    static Values Read(const TemporaryBattleStatusBase& status);

    /// f × 100 − 100 in float, rounded half to even.
    static int32_t BuffPercent(float factor);
    /// r × 100 + 0.5 in float, truncated toward zero.
    static int32_t ResistPercent(float resist);
    /// The general form of a 32-bit float: at most 7 significant digits, no trailing zeros.
    static std::string FloatText(float value);
    static std::string PartyText(ParamDatal mode, const Values& values);
    static std::string EnemyText(ParamDatal mode, const Values& values);
    /// "150.00/300" for a gauge of 150.
    static std::string PrismText(float prism);

    ParamDatal Mode() const { return m_attr; }
    void SetMode(ParamDatal mode) { m_attr = mode; }
    /// One battle frame's labels in place of the last ones; the per-frame step calls it in the battle scene.
    void Rebuild();
    /// The labels of the last battle frame still alive, in the order built.
    std::vector<engine::Object*> Texts() const;

    void ReadFields(const engine::FieldReader& fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Object& BuildLabel(int32_t size, bool prism);
    void DrawPrism();
    /// True the first time an object is reported.
    bool FirstReport(const engine::Object& object);

    std::vector<engine::Ref<engine::Object>> m_texts;
    ParamDatal m_attr = ParamDatal::None;
    std::vector<engine::Ref<engine::Object>> m_reported;
};
