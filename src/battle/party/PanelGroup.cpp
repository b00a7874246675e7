/*
 * Turns panel numbers into scene objects by path and derives positions, lanes, highlights and boss
 * target points from them. The static line queries find the group by its object name and so do not
 * depend on the registered instance, while the member functions search below their own object.
 * Highlights are created inactive in Start and cleared in each LateUpdate, so a caller that wants
 * one to stay must ask again every frame. The local-space queries share one converter object and
 * move it on each call.
 */
#include "battle/party/PanelGroup.h"

#include "battle/party/FormationPanel.h"
#include "battle/party/FormationPanelEffect.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/CharacterManager.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <string>

namespace {

constexpr int32_t PanelGroupRangeEffectId = 11015;
constexpr int32_t PanelGroupPauseRangeEffectId = 11019;

std::string PanelGroupPanelPath(int32_t lane, int32_t place) {
    return std::string(PanelGroup::BoardName) + "/" + std::to_string(lane) + "_" + std::to_string(place);
}

// Both a missing runtime and a missing group give nullptr, which the line queries turn into 0.
engine::Object* PanelGroupObject() {
    engine::Runtime* runtime = engine::Runtime::Current();
    return runtime ? runtime->Find(PanelGroup::ObjectName) : nullptr;
}

/// The place-1 panel of the lane, or its anchor.
engine::Object* PanelGroupLineObject(int32_t lane, bool anchor) {
    engine::Object* group = PanelGroupObject();
    // Lanes count from 1; a number outside the board stops here, before a path is built from it.
    if (!group || lane < 1 || lane > formation_panel::LaneCount) return nullptr;
    std::string path = PanelGroupPanelPath(lane, 1);
    if (anchor) path += std::string("/") + PanelGroup::AnchorName;
    return group->Find(path);
}

/// The point's y in the parent space of the converter: the converter is moved there and read back.
float PanelGroupLocalY(const engine::Object* point) {
    engine::Runtime* runtime = engine::Runtime::Current();
    engine::Object* converter = runtime ? runtime->Find(PanelGroup::ConverterName) : nullptr;
    if (!point || !converter) return 0;
    // Writing the world position and reading back the local one leaves the conversion to the
    // engine. The converter stays where it was put, so its place means nothing beyond this call.
    converter->SetPosition(point->Position());
    return converter->LocalPosition().y;
}

// Boss targeting looks at the front of the list only; an empty list gives a null pointer, which
// the callers answer with a zero vector.
std::shared_ptr<TemporaryBattleBoss> PanelGroupFirstBoss() {
    const auto& bosses = TemporaryData::BattleData().BossList();
    return bosses.empty() ? nullptr : bosses.front();
}

}  // namespace

// Built from the same two ids that Start loads, so a changed id constant reaches both places.
std::vector<std::string> PanelGroup::EffectResources() {
    return {CharacterManager::ResourceName("e", PanelGroupRangeEffectId),
            CharacterManager::ResourceName("e", PanelGroupPauseRangeEffectId)};
}

void PanelGroup::SetUp() { instance_ = this; }

void PanelGroup::OnDestroy() {
    // Clears only its own registration: if another group has already taken the slot in SetUp,
    // destroying this one leaves that entry alone.
    if (instance_ == this) instance_ = nullptr;
}

void PanelGroup::Start() {
    for (int32_t number = 1; number <= formation_panel::PanelCount; ++number) {
        engine::Object* panel = getPanel(number);
        if (!panel) continue;
        // Every panel found gets both highlights. The names matter, because SetHighlight later
        // finds the effects by them, and an effect that failed to load is simply absent there.
        for (auto [id, name] : {std::pair{PanelGroupRangeEffectId, RangeEffectName},
                                std::pair{PanelGroupPauseRangeEffectId, PauseRangeEffectName}}) {
            if (engine::Object* effect = formation_panel::LoadPanelEffect(id, "DefaultUIAddMaterial", panel, true)) {
                effect->SetName(name);
                effect->SetActive(false);
            }
        }
    }
}

void PanelGroup::LateUpdate() {
    for (int32_t number = 1; number <= formation_panel::PanelCount; ++number) {
        SetPanelRangeEffect(number, false);
        SetPanelPauseRangeEffect(number, false);
    }
}

engine::Object* PanelGroup::getPanel(int32_t panelNo) const {
    // Rejects numbers off the board before lane and place are computed; the position queries then
    // fall back to a zero vector.
    if (!formation_panel::IsPanelNumber(panelNo)) return nullptr;
    return GetObject().Find(PanelGroupPanelPath(formation_panel::LaneOf(panelNo), formation_panel::PlaceOf(panelNo)));
}

engine::Vector3 PanelGroup::getPanelCenter(int32_t panelNo) const {
    engine::Object* panel = getPanel(panelNo);
    return panel ? panel->Position() : engine::Vector3{};
}

engine::Vector3 PanelGroup::getPanelPosition(int32_t panelNo) const {
    engine::Object* panel = getPanel(panelNo);
    engine::Object* anchor = panel ? panel->Find(AnchorName) : nullptr;
    // Falls back in steps: the anchor, then the panel's own position, then zero when there is no
    // panel.
    return anchor ? anchor->Position() : getPanelCenter(panelNo);
}

engine::Vector3 PanelGroup::getPanelLocalPosition(int32_t panelNo) const {
    engine::Object* converter = GetRuntime().Find(ConverterName);
    // Without the converter the world position is returned unconverted.
    if (!converter) return getPanelPosition(panelNo);
    converter->SetPosition(getPanelPosition(panelNo));
    return converter->LocalPosition();
}

int32_t PanelGroup::GetLineNoFromPanelNo(int32_t panelNo) { return formation_panel::LaneOf(panelNo); }

int32_t PanelGroup::GetLineNo(const engine::Object& target) {
    const float y = target.Position().y;
    // Lanes lie from top to bottom by falling y, and the limits are halfway between anchors. With
    // anchors at 300, 200 and 100 the limits are 250 and 150: y 260 is lane 1, y 250 is lane 2
    // because the test is strict, and y 150 or less is lane 3. Heights beyond the outer lanes
    // still count as lane 1 or 3.
    const float m12 = (getPanelLineY(1) + getPanelLineY(2)) / 2;
    if (m12 < y) return 1;
    const float m23 = (getPanelLineY(2) + getPanelLineY(3)) / 2;
    return m23 < y ? 2 : 3;
}

float PanelGroup::getPanelLineY(int32_t lane) {
    engine::Object* anchor = PanelGroupLineObject(lane, true);
    return anchor ? anchor->Position().y : 0;
}

float PanelGroup::getPanelLineLocalY(int32_t lane) { return PanelGroupLocalY(PanelGroupLineObject(lane, true)); }

// Measures the panel object itself, where getPanelLineLocalY measures its anchor child.
float PanelGroup::getOriginPanelLineLocalY(int32_t lane) { return PanelGroupLocalY(PanelGroupLineObject(lane, false)); }

void PanelGroup::SetHighlight(int32_t panelNo, const char* name, bool on) const {
    engine::Object* panel = getPanel(panelNo);
    engine::Object* highlight = panel ? panel->Find(name) : nullptr;
    // Switches only on a real change, so the clear in each LateUpdate touches just the highlights
    // that are lit.
    if (highlight && highlight->ActiveSelf() != on) highlight->SetActive(on);
}

void PanelGroup::SetPanelRangeEffect(int32_t panelNo, bool on) const { SetHighlight(panelNo, RangeEffectName, on); }

void PanelGroup::SetPanelPauseRangeEffect(int32_t panelNo, bool on) const {
    SetHighlight(panelNo, PauseRangeEffectName, on);
}

void PanelGroup::AddDangerPanel(engine::Object& attacker, const std::vector<int32_t>& panelNumbers) {
    for (int32_t number : panelNumbers) {
        // Numbers without a FormationPanel are skipped and the rest are still marked.
        if (FormationPanel* panel = FormationPanel::GetFromPanelNumber(number)) panel->AddDanger(attacker);
    }
}

void PanelGroup::AddDangerAtAllPanel(engine::Object& attacker) {
    for (int32_t number = 1; number <= formation_panel::PanelCount; ++number) {
        if (FormationPanel* panel = FormationPanel::GetFromPanelNumber(number)) panel->AddDanger(attacker);
    }
}

// Goes over the whole board, so the caller need not remember which panels it marked for this
// attacker.
void PanelGroup::RemoveDangerAtAllPanel(engine::Object& attacker) {
    for (int32_t number = 1; number <= formation_panel::PanelCount; ++number) {
        if (FormationPanel* panel = FormationPanel::GetFromPanelNumber(number)) panel->RemoveDanger(attacker);
    }
}

engine::Vector3 PanelGroup::GetBossTarget(int32_t index) const {
    auto boss = PanelGroupFirstBoss();
    if (!boss) return {};
    const std::vector<int32_t> targets = boss->TargetPanelIdList();
    // The list is fetched anew on each call, so an index counts only for the current choice; one
    // outside it gives a zero vector.
    if (index < 0 || static_cast<std::size_t>(index) >= targets.size()) return {};
    return getPanelPosition(targets[static_cast<std::size_t>(index)]);
}

engine::Vector3 PanelGroup::GetBossTargetCenter(const std::string& actionLabel) const {
    auto boss = PanelGroupFirstBoss();
    if (!boss) return {};
    // Although const, this call can change the boss: with no targets yet it makes the boss choose.
    // An existing choice is kept whatever the label says. The list is read again below because the
    // choice may have filled it.
    if (boss->TargetPanelIdList().empty()) boss->SelectPanel(actionLabel);
    const std::vector<int32_t> targets = boss->TargetPanelIdList();
    if (targets.empty()) return {};
    engine::Vector3 sum{};
    for (int32_t number : targets) sum = sum + getPanelPosition(number);
    // Anchors at (0, 100) and (200, 300) give (100, 200). The empty case has returned above, so
    // the divisor is at least 1.
    return sum * (1.0f / static_cast<float>(targets.size()));
}
