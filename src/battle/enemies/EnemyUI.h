#pragma once
// The small view that travels with each ordinary enemy: its HP bar in the colour of its attribute, its
// attack-wait bar, the attack and wait icon animations and the warning effect of the self-destroying
// enemies. The bars fade when the enemy dies.

#include "engine/Ref.h"
#include "shell/ViewBase.h"

#include <array>
#include <cstdint>
#include <map>
#include <string_view>

class EnemyData;
class GaugeBehaviour;

namespace engine {
class Image;
class Object;
}  // namespace engine

/// The view's named child nodes, found once when the view is made.
struct EnemyUI_NodeGroup {
    enum class NodeEnum : int32_t {
        HpTop = 0,
        HpBase = 1,
        HpBackGauge = 2,
        HpFrontGauge = 3,
        WaitTop = 4,
        WaitBase = 5,
        WaitGauge = 6,
        AttackIcon = 7,
        Danger = 8,
        MAX = 9,
    };
    /// The child path of each value; empty for a value without a node (WaitBase).
    static std::string_view Path(NodeEnum node);
    /// The paths under root; a missing node leaves no entry.
    void Build(engine::Object& root);
    /// The node of the value; nullptr for none or a destroyed one.
    engine::Object* Get(NodeEnum node) const;

    std::map<NodeEnum, engine::Ref<engine::Object>> NodeDic;
};

class EnemyUI final : public ViewBase {
public:
    static constexpr std::string_view BundlePath = "Download/UiScene/Pack_Battle";
    static constexpr std::string_view TemplatePath = "EnemyUI/EnemyUI.prefab";
    /// The burst of a gauge without danger effect.
    static constexpr int32_t DefaultBomId = 50022;
    static constexpr float DeathFadeTime = 0.35f;

    /// A new gauge without parent, its HP bar coloured for attributes 1 to 4; nullptr (logged) when the
    /// template cannot be had.
    static EnemyUI* Create(int32_t attribute);
    /// The HP bar sprite of attributes 1 to 4; empty for any other.
    static std::string_view HpSpritePath(int32_t attribute);
    /// The danger effect of the action id in mode 1 or 2; 0 for none.
    static int32_t DangerEffectId(int32_t actionId, int32_t mode);

    /// Binds the bars to the enemy's record and shows the marked danger effect.
    void SetHitPoint(EnemyData& data);
    /// Mode 1 (marked), 2 (about to fire) or 3 (none) for action ids 19 and 20; nothing for others or
    /// while unbound.
    void SetDanger(int32_t mode);
    int32_t DangerBomId() const;
    engine::Object* DangerNode() const { return m_NodeGroup.Get(EnemyUI_NodeGroup::NodeEnum::Danger); }
    void AttackIconAnim();
    void WaitIconAnim();
    bool IsAttackIconAnim() const { return m_AnimationHasFinished; }
    /// Fades the bars out; stops a running icon animation first.
    void Death();

    const EnemyUI_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    GaugeBehaviour* HpGauge() const { return m_HpGauge.Get(); }
    /// The enemy the bars follow; nullptr until SetHitPoint or once it is gone.
    EnemyData* BoundEnemy() const { return m_EnemyData.Get(); }

protected:
    void OnDestroy() override;
    void Update() override;

private:
    void FindNodes();
    void SetAttribute(int32_t attribute);
    /// Plays the file's section on the node; the end sets the finished flag and, with reactivate, shows
    /// the node again.
    void PlayIcon(const std::string& file, const std::string& tag, EnemyUI_NodeGroup::NodeEnum node, bool reactivate);
    int32_t ActionId() const;

    EnemyUI_NodeGroup m_NodeGroup;
    engine::Ref<GaugeBehaviour> m_HpGauge;
    engine::Ref<engine::Image> m_HpGaugeImages;
    bool m_AnimationHasFinished = false;
    engine::Ref<engine::Object> m_ActionScript;
    engine::Ref<EnemyData> m_EnemyData;
};
