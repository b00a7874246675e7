/*
 * Builds the gauge view of an enemy and keeps it in step with that enemy. Create loads the
 * template, collects its child nodes and picks the HP sprite; SetHitPoint then binds an EnemyData,
 * after which the HP gauge pulls its values through callbacks and Update copies the wait fraction.
 * The danger effects come from a table searched by the bound enemy's action id, so they need the
 * binding first. The view, its nodes and the enemy can end at different times, so they are held
 * through Ref and tested at use.
 */
#include "battle/enemies/EnemyUI.h"

#include "battle/enemies/EnemyActionNormal.h"
#include "battle/enemies/EnemyData.h"
#include "battle/hud/GaugeBehaviour.h"
#include "battle/rules/TemporaryBattleMonster.h"
#include "content/AssetBundleCache.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/CharaAlphaAnimationBehaviour.h"
#include "script/CharacterBodyImage.h"
#include "script/CharacterManager.h"
#include "script/TvActionScript.h"

#include <array>
#include <string>

namespace {

using EnemyUINode = EnemyUI_NodeGroup::NodeEnum;

constexpr const char* EnemyUIEffectMaterial = "DefaultUIMaterial";
constexpr int32_t EnemyUIEffectSpan = 2;

struct EnemyUIDangerRow {
    int32_t actionId;
    int32_t marked;
    int32_t firing;
    int32_t bom;
};
// The columns are action id, marked, firing and bom, so the first row's firing effect is 50023 and
// its bom 50022. SetDanger, DangerEffectId and DangerBomId all search this table, so an action id
// without a row has no danger effect.
constexpr std::array<EnemyUIDangerRow, 2> EnemyUIDangerRows{{
    {EnemyActionNormal::BomActionId, 50021, 50023, 50022},
    {EnemyActionNormal::HealBomActionId, 50024, 50025, 50026},
}};

const EnemyUIDangerRow* EnemyUIDangerOf(int32_t actionId) {
    for (const auto& row : EnemyUIDangerRows)
        if (row.actionId == actionId) return &row;
    return nullptr;
}

}  // namespace

std::string_view EnemyUI_NodeGroup::Path(NodeEnum node) {
    switch (node) {
    case NodeEnum::HpTop: return "Node_HP";
    case NodeEnum::HpBase: return "Node_HP/base_L";
    case NodeEnum::HpBackGauge: return "Node_HP/BackGauge";
    case NodeEnum::HpFrontGauge: return "Node_HP/FrontGauge";
    case NodeEnum::WaitTop: return "Node_WAIT";
    case NodeEnum::WaitGauge: return "Node_WAIT/Gauge";
    case NodeEnum::AttackIcon: return "Node_WAIT/icon_ATTACK";
    case NodeEnum::Danger: return "Node_DANGER";
    case NodeEnum::WaitBase:
    case NodeEnum::MAX: break;
    }
    return {};
}

void EnemyUI_NodeGroup::Build(engine::Object& root) {
    NodeDic.clear();
    // This relies on the enum running without gaps from 0 up to MAX; a value placed after MAX
    // would not be looked up.
    for (int32_t value = 0; value < static_cast<int32_t>(NodeEnum::MAX); ++value) {
        const auto node = static_cast<NodeEnum>(value);
        const std::string_view path = Path(node);
        if (path.empty()) continue;
        if (engine::Object* child = root.Find(path)) NodeDic[node] = child;
    }
}

engine::Object* EnemyUI_NodeGroup::Get(NodeEnum node) const {
    const auto found = NodeDic.find(node);
    return found == NodeDic.end() ? nullptr : found->second.Get();
}

EnemyUI* EnemyUI::Create(int32_t attribute) {
    auto* ui = AssetBundleCache::CreateView<EnemyUI>(std::string(BundlePath), std::string(TemplatePath));
    if (!ui) {
        engine::Log(engine::LogLevel::Warning, "EnemyUI: no template " + std::string(TemplatePath));
        return nullptr;
    }
    // The nodes come first, because SetAttribute needs the front gauge image that FindNodes
    // stores.
    ui->FindNodes();
    ui->SetAttribute(attribute);
    return ui;
}

std::string_view EnemyUI::HpSpritePath(int32_t attribute) {
    // The file numbers are shifted against the attributes: 1 to 3 take 02 to 04, and 4 takes 01.
    switch (attribute) {
    case 1: return "Download/UiScene/Pack_Battle/EnemyUI/enemy_gauge_hp_02.png";
    case 2: return "Download/UiScene/Pack_Battle/EnemyUI/enemy_gauge_hp_03.png";
    case 3: return "Download/UiScene/Pack_Battle/EnemyUI/enemy_gauge_hp_04.png";
    case 4: return "Download/UiScene/Pack_Battle/EnemyUI/enemy_gauge_hp_01.png";
    default: return {};
    }
}

int32_t EnemyUI::DangerEffectId(int32_t actionId, int32_t mode) {
    const EnemyUIDangerRow* row = EnemyUIDangerOf(actionId);
    if (!row) return 0;
    if (mode == 1) return row->marked;
    if (mode == 2) return row->firing;
    // Any other mode gives 0, which SetDanger treats as removing the effect without loading a new
    // one.
    return 0;
}

void EnemyUI::FindNodes() {
    m_NodeGroup.Build(GetObject());
    // The gauge component sits on the top HP node, while the image that takes the attribute's
    // colour is on the front gauge below it.
    if (engine::Object* top = m_NodeGroup.Get(EnemyUINode::HpTop)) m_HpGauge = top->GetComponent<GaugeBehaviour>();
    if (engine::Object* front = m_NodeGroup.Get(EnemyUINode::HpFrontGauge))
        m_HpGaugeImages = front->GetComponent<engine::Image>();
}

void EnemyUI::SetAttribute(int32_t attribute) {
    const std::string_view path = HpSpritePath(attribute);
    engine::Image* image = m_HpGaugeImages.Get();
    // An attribute outside 1 to 4 keeps the sprite the template came with.
    if (path.empty() || !image) return;
    if (auto sprite = AssetBundleCache::GetSprite(path)) image->SetSprite(std::move(sprite));
}

void EnemyUI::SetHitPoint(EnemyData& data) {
    // The binding has to precede SetDanger, which reads the action id through it.
    m_EnemyData = &data;
    SetDanger(1);
    GaugeBehaviour* gauge = m_HpGauge.Get();
    if (!gauge) return;
    // Read afresh at every update: the gauge follows whatever record the enemy holds then.
    const engine::Ref<EnemyData> enemy(data);
    gauge->SetValueFunc([enemy]() -> float {
        const EnemyData* bound = enemy.Get();
        return bound && bound->Data ? static_cast<float>(bound->Data->Hp()) : 0.0f;
    });
    gauge->SetValueMaxFunc([enemy]() -> float {
        const EnemyData* bound = enemy.Get();
        return bound && bound->Data ? static_cast<float>(bound->Data->BaseMaxHp()) : 0.0f;
    });
}

int32_t EnemyUI::ActionId() const {
    const EnemyData* data = m_EnemyData.Get();
    const auto* action = data ? data->GetComponent<EnemyActionNormal>() : nullptr;
    // -1 stands for an unbound view or an enemy without action, and it matches no row of the
    // danger table.
    return action ? action->ActionId : -1;
}

void EnemyUI::SetDanger(int32_t mode) {
    const EnemyData* data = m_EnemyData.Get();
    // This test comes before the clearing below, so an enemy without a danger row leaves the
    // node's children untouched.
    if (!data || !data->GetComponent<EnemyActionNormal>() || !EnemyUIDangerOf(ActionId())) return;
    const int32_t id = DangerEffectId(ActionId(), mode);
    engine::Object* danger = DangerNode();
    if (!danger) return;
    // The old effect goes before the new one is loaded, so the two do not stack: for BomActionId,
    // mode 2 replaces 50021 by 50023.
    for (engine::Object* child : danger->Children()) GetRuntime().Destroy(*child);
    if (id == 0) return;
    CharacterManager* manager = CharacterManager::getInstance();
    engine::Object* effect =
        manager ? manager->LoadCharacterEx("e", id, EnemyUIEffectMaterial, "e" + std::to_string(id), danger) : nullptr;
    if (!effect) return;
    if (auto* body = effect->GetComponent<CharacterBodyImage>()) {
        body->SetMotionRepeat(true);
        body->SetMotionSpanFrame(EnemyUIEffectSpan);
    }
}

int32_t EnemyUI::DangerBomId() const {
    const EnemyUIDangerRow* row = EnemyUIDangerOf(ActionId());
    // An unbound view also gets DefaultBomId, since its action id of -1 finds no row.
    return row ? row->bom : DefaultBomId;
}

void EnemyUI::PlayIcon(const std::string& file, const std::string& tag, EnemyUINode node, bool reactivate) {
    // Both icon animations write the same flag and the same player reference. The flag is cleared
    // before the script starts, so it reads false until an end callback sets it.
    m_AnimationHasFinished = false;
    engine::Object* target = m_NodeGroup.Get(node);
    // The view or the node may be destroyed while the script still plays, so the end callback goes
    // through Refs instead of this and the raw pointer.
    const engine::Ref<EnemyUI> self(*this);
    const engine::Ref<engine::Object> targetRef = target ? engine::Ref<engine::Object>(*target) : engine::Ref<engine::Object>();
    m_ActionScript = TvActionScript::PlayAndEndDelete(file, tag, [self, targetRef, reactivate] {
        if (EnemyUI* ui = self.Get()) ui->m_AnimationHasFinished = true;
        if (engine::Object* shown = targetRef.Get(); shown && reactivate) shown->SetActive(true);
    }, target);
}

void EnemyUI::AttackIconAnim() { PlayIcon("EnemyUI_AttackIcon", "ATTACK_ICON", EnemyUINode::AttackIcon, false); }

void EnemyUI::WaitIconAnim() { PlayIcon("EnemyUI_WaitIcon", "WAIT_ICON", EnemyUINode::WaitGauge, true); }

void EnemyUI::Death() {
    // The flag is also false before any icon was played; the empty player reference then makes
    // this step do nothing.
    if (!m_AnimationHasFinished)
        if (engine::Object* player = m_ActionScript.Get())
            if (auto* script = player->GetComponent<TvActionScript>()) script->StopAction();
    // Every listed node gets a fade of its own, and nodes the template lacks are passed over.
    for (const EnemyUINode node : {EnemyUINode::HpBase, EnemyUINode::HpBackGauge, EnemyUINode::HpFrontGauge,
                                   EnemyUINode::WaitGauge, EnemyUINode::AttackIcon})
        if (engine::Object* faded = m_NodeGroup.Get(node))
            faded->AddComponent<CharaAlphaAnimationBehaviour>().setData(0, DeathFadeTime, nullptr);
}

void EnemyUI::Update() {
    ViewBase::Update();
    const EnemyData* data = m_EnemyData.Get();
    if (!data || !data->Data) return;
    engine::Object* wait = m_NodeGroup.Get(EnemyUINode::WaitGauge);
    auto* image = wait ? wait->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    image->SetFillAmount(data->Data->NormalizedAttackWaitTime);
    // A fill of 1 or more is set to exactly 1, while 0.6 stays as it is.
    if (image->FillAmount() >= 1) image->SetFillAmount(1);
}

void EnemyUI::OnDestroy() {
    ViewBase::OnDestroy();
    m_EnemyData = nullptr;
    m_HpGauge = nullptr;
    m_HpGaugeImages = nullptr;
    m_ActionScript = nullptr;
    // With the dictionary empty, Get returns nullptr for every node, so later calls on this view
    // find nothing to change.
    m_NodeGroup.NodeDic.clear();
}
