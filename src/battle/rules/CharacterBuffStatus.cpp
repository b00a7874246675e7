/*
 * Runs the buff clock of one combatant's record and brings the display in line with it. Each
 * Update that is not held back shortens the buffs, removes the ended ones, sets the two mark
 * children from the record's state and then passes the battle's formation buffs to the header. The
 * record has to be attached first; the marks are looked up by name and may be absent.
 */
#include "battle/rules/CharacterBuffStatus.h"

#include "battle/flow/PauseManager.h"
#include "battle/hud/BattleHeaderUI.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "shell/TimeUtil.h"
#include "state/session/TemporaryBattleBuff.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <algorithm>
#include <string>

void CharacterBuffStatus::Update() {
    // The class-wide switch, a pause by anyone and a missing record all stop the whole update, so
    // the marks keep their last state as well.
    if (!buffUpdatable_ || PauseManager::IsPausingAnyone() || !referenceDataObject_) return;
    auto& buffs = referenceDataObject_->BuffList();
    const float step = TimeUtil::AnimationTimestep();
    for (TemporaryBattleBuff& buff : buffs) buff.ReduceTimeLeft(step);
    // Runs after the countdown and before the marks: a buff with 0.02 seconds left and a step of
    // 0.03 goes in this same frame, and the marks read the record without it.
    buffs.erase(std::remove_if(buffs.begin(), buffs.end(), [](const TemporaryBattleBuff& buff) { return buff.TimeLeft() <= 0; }),
                buffs.end());
    const bool boss = dynamic_cast<const TemporaryBattleBoss*>(referenceDataObject_.get()) != nullptr;
    UpdateMark("Buff", referenceDataObject_->IsBuffState(), boss);
    UpdateMark("Debuff", referenceDataObject_->IsDebuffState(), boss);
    PlayFormationBuffMarks();
}

void CharacterBuffStatus::UpdateMark(const char* name, bool state, bool boss) {
    engine::Object* mark = GetObject().Find(name);
    if (!mark) return;
    // The active state is written only on a change, not on each frame.
    if (mark->ActiveSelf() != state) mark->SetActive(state);
    if (!boss || !mark->Parent()) return;
    const engine::Vector3 parent = mark->Parent()->LossyScale();
    // Dividing by the parent's world scale cancels it: a parent at 0.5 gives a local scale of 4,
    // which shows as 2. A zero axis falls back to 2 instead of dividing by zero.
    const auto twice = [](float scale) { return scale != 0 ? 2 / scale : 2; };
    mark->SetLocalScale({twice(parent.x), twice(parent.y), twice(parent.z)});
}

void CharacterBuffStatus::PlayFormationBuffMarks() const {
    TemporaryBattleData& battle = TemporaryData::BattleData();
    if (battle.FormationBuffInfoList().empty()) return;
    BattleHeaderUI* header = GetRuntime().FindObjectOfType<BattleHeaderUI>();
    const auto& party = battle.CharacterList();
    for (const auto& entry : battle.FormationBuffInfoList()) {
        int32_t found = -1;
        int matches = 0;
        // The header wants the position in the party list, not the party index. With an empty
        // first slot, then members of index 2 and 0, invoker 0 gives position 2.
        for (std::size_t i = 0; i < party.size(); ++i) {
            if (party[i] && party[i]->PartyIndex() == entry.invokerIndex) {
                found = static_cast<int32_t>(i);
                ++matches;
            }
        }
        // The scan does not stop at the first match, so a duplicate index is noticed; none or
        // several are logged and the entry is skipped.
        if (matches != 1) {
            engine::Log(engine::LogLevel::Warning, "CharacterBuffStatus: formation buff of invoker " +
                                                       std::to_string(entry.invokerIndex) + " has " +
                                                       std::to_string(matches) + " party records");
            continue;
        }
        if (header) header->PlayFormationBuffStartEffect(found);
    }
}
