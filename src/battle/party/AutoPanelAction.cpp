/*
 * Plays the formation panels without a finger. Each frame of a running battle may first choose a
 * lane, which fills a queue of three keys, and then feeds the key at hand to the trace input.
 * Ordinary enemies come before bosses, and boss lanes are taken in rotation through prevLine. Two
 * countdowns pace the work: one between commands, one between the keys of a command. Both stand
 * still while the driver is off or the battle is in another state.
 */
#include "battle/party/AutoPanelAction.h"

#include "battle/enemies/BossData.h"
#include "battle/enemies/EnemiesBehaviour.h"
#include "battle/enemies/EnemyData.h"
#include "battle/flow/Battle.h"
#include "battle/party/BattlePartyBehaviour.h"
#include "battle/party/FormationPanelCondition.h"
#include "battle/party/FormationPanelKeyInput.h"
#include "battle/party/FormationPanelNumber.h"
#include "battle/party/PanelInputOrder.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "shell/TimeUtil.h"
#include "state/PlayerCaches.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

/// Next-panel candidates in the order they are tried: the next place of the lane, the diagonals one
/// place on toward lane 2, then the same place toward lane 2. None leads back to a lower place.
const std::array<std::vector<int32_t>, 9> AutoPanelLinks = {{
    {2, 5, 4},
    {3, 6, 5},
    {6},
    {5, 2, 8, 1, 7},
    {6, 3, 9, 2, 8},
    {3, 9},
    {8, 5, 4},
    {9, 6, 5},
    {6},
}};
// Start panels for a detour: the first place of each lane, then the second places, then the third,
// so that long forward paths are tried first.
constexpr std::array<int32_t, 9> AutoPanelStarts = {1, 4, 7, 2, 5, 8, 3, 6, 9};
constexpr std::size_t AutoPanelPathLength = 3;

bool AutoPanelIsFrozen(int32_t panel) {
    // Without a condition table no panel counts as frozen.
    const FormationPanelCondition* conditions = FormationPanelCondition::Instance();
    return conditions && !conditions->IsAlive(panel);
}

/// The lane's nearest living enemy that the auto battle may aim at; none otherwise.
engine::Object* AutoPanelTargetOf(EnemiesBehaviour& enemies, int32_t lane) {
    // Only the nearest enemy is judged; if it is no auto target, the lane yields none even when
    // another stands behind it.
    engine::Object* enemy = enemies.GetNearestEnemyInSameLine(lane, true);
    const auto* data = enemy ? enemy->GetComponent<EnemyData>() : nullptr;
    return data && data->IsAutoAttackTarget ? enemy : nullptr;
}

bool AutoPanelIsBoss(const engine::Object& enemy) { return enemy.GetComponent<BossData>() != nullptr; }

}  // namespace

int AutoPanelAction::ExecutionOrder() const { return panel_input_order::AutoBattle; }

void AutoPanelAction::SetUp() { on_ = PlayerCaches::GetInt(PreferenceKey, 0) > 0; }

void AutoPanelAction::OnDestroy() { PlayerCaches::SetInt(PreferenceKey, on_ ? 1 : 0); }

void AutoPanelAction::Update() {
    const Battle* battle = Battle::Instance();
    if (!on_ || !battle || battle->State() != Battle::Status::Battle) return;
    const auto* party = GetRuntime().FindObjectOfType<BattlePartyBehaviour>();
    // The countdown runs on below zero while the party is busy, so a due command is chosen on the
    // first frame the party is free.
    if (party && party->GetState() != BattlePartyBehaviour::State::AnyoneIsBusy && nextPushInterval <= 0)
        if (EnemiesBehaviour* enemies = EnemiesBehaviour::Instance()) ChooseCommand(*enemies);
    if (!QueKey.empty()) {
        // With steps of 0.03 s the first key is fed on frames 1 and 2, the second on 3 and 4, and
        // the third on frame 5, when taking it empties the queue.
        if (pushInterval <= 0) {
            current = QueKey.front();
            QueKey.pop_front();
            pushInterval = KeyInterval;
        }
        FormationPanelKeyInput::AddKeystrokes({current});
        pushInterval -= TimeUtil::AnimationTimestep();
    }
    nextPushInterval -= TimeUtil::AnimationTimestep();
}

void AutoPanelAction::ChooseCommand(EnemiesBehaviour& enemies) {
    for (int32_t lane = 1; lane <= formation_panel::LaneCount; ++lane) {
        const engine::Object* target = AutoPanelTargetOf(enemies, lane);
        if (!target || AutoPanelIsBoss(*target)) continue;
        // An ordinary target restarts the boss rotation, so the next boss command begins at the
        // lowest lane again.
        prevLine = 0;
        AddQue(lane);
        // Set even if AddQue found no path, so a blocked board is tried again after the interval
        // and not on the next frame.
        nextPushInterval = EnemyCommandInterval;
        pushInterval = 0;
        return;
    }
    // The boss lanes are taken in turn; when none lies after the last one, the turn starts again.
    if (!ChooseBossLane(enemies) && prevLine > 0) {
        prevLine = 0;
        ChooseBossLane(enemies);
    }
}

bool AutoPanelAction::ChooseBossLane(EnemiesBehaviour& enemies) {
    for (int32_t lane = 1; lane <= formation_panel::LaneCount; ++lane) {
        const engine::Object* target = AutoPanelTargetOf(enemies, lane);
        // Boss lanes up to prevLine have had their turn. With boss targets in lanes 1 and 3, the
        // choices run 1, 3, 1; with one in lane 2 alone, the caller's reset lets lane 2 come up
        // again.
        if (!target || (AutoPanelIsBoss(*target) && prevLine >= lane)) continue;
        AddQue(lane);
        nextPushInterval = BossCommandInterval;
        pushInterval = 0;
        prevLine = lane == formation_panel::LaneCount ? 0 : lane;
        return true;
    }
    return false;
}

bool AutoPanelAction::IsNormalLine(int32_t lane) {
    for (int32_t place = 1; place <= formation_panel::LaneCount; ++place)
        if (AutoPanelIsFrozen(formation_panel::NumberAt(lane, place))) return false;
    return true;
}

void AutoPanelAction::AddQue(int32_t lane) {
    // Keys of an earlier command that were not fed yet are dropped here, so two commands never mix
    // in the queue.
    stack.clear();
    QueKey.clear();
    if (lane < 1 || lane > formation_panel::LaneCount) return;
    if (IsNormalLine(lane)) {
        for (int32_t place = 1; place <= formation_panel::LaneCount; ++place)
            QueKey.push_back(formation_panel::KeyOf(formation_panel::NumberAt(lane, place)));
        return;
    }
    // From here the lane no longer matters: the first path on the whole board wins. If panel 2 is
    // frozen, start 1 skips it, goes on to 5 and then 6, and the keys of 1, 5 and 6 are queued.
    for (const int32_t start : AutoPanelStarts) {
        if (AutoPanelIsFrozen(start)) continue;
        stack = {start};
        if (a(start)) {
            for (const int32_t panel : stack) QueKey.push_back(formation_panel::KeyOf(panel));
            return;
        }
    }
    stack.clear();
}

// Expects the panel to be the last entry of stack and within 1 to 9. On failure the stack is left
// as it was found, so the caller can try its next candidate.
bool AutoPanelAction::a(int32_t panel) {
    for (const int32_t next : AutoPanelLinks[static_cast<std::size_t>(panel - 1)]) {
        // A path that comes back to one of its panels is a trace the party ignores.
        if (AutoPanelIsFrozen(next) || std::find(stack.begin(), stack.end(), next) != stack.end()) continue;
        stack.push_back(next);
        if (stack.size() == AutoPanelPathLength || a(next)) return true;
        // Takes back a dead end. With 3, 5 and 6 frozen, start 1 tries 2, finds no way on and
        // drops it, then reaches 1, 4, 2.
        stack.pop_back();
    }
    return false;
}
