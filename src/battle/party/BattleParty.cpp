/*
 * Answers the script player's questions by looking up components on the object it is handed, the
 * board's panel group, the first boss record or the party controller. Nothing is cached between
 * calls, so each answer reflects the moment of the call. When the needed component or record is
 * absent, queries give an empty, null, zero or invalid-panel result and commands do nothing. The
 * move slots and the burst damage live in other objects; these methods just read and write them
 * there.
 */
#include "battle/party/BattleParty.h"

#include "battle/party/BattlePartyBehaviour.h"
#include "battle/party/PanelGroup.h"
#include "battle/party/PcActionNormal.h"
#include "battle/party/PcActionStatus.h"
#include "battle/party/PcData.h"
#include "battle/party/PcVoiceBehaviour.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

namespace {

// The slots are handed out only for an object whose PcData already holds a record, so an object
// that is not yet a full member reads as having no move.
PcActionStatus* MoveSlotsOf(const engine::Object& object) {
    const PcData* data = object.GetComponent<PcData>();
    return data && data->Data ? object.GetComponent<PcActionStatus>() : nullptr;
}

// Needs a current runtime as well as a controller in it; null stands for either being absent.
BattlePartyBehaviour* PartyController() {
    engine::Runtime* runtime = engine::Runtime::Current();
    return runtime ? runtime->FindObjectOfType<BattlePartyBehaviour>() : nullptr;
}

// The pointer is borrowed from the boss list, which keeps ownership; use it within the call and do
// not store it.
TemporaryBattleBoss* FirstBoss() {
    auto& bosses = TemporaryData::BattleData().BossList();
    return bosses.empty() ? nullptr : bosses.front().get();
}

}  // namespace

bool BattleParty::IsPartyMember(const engine::Object& object) const {
    const PcData* data = object.GetComponent<PcData>();
    return data && data->Data;
}

std::shared_ptr<TemporaryBattleStatusBase> BattleParty::MemberStatus(const engine::Object& object) const {
    const PcData* data = object.GetComponent<PcData>();
    return data ? data->Data : nullptr;
}

std::optional<engine::Vector3> BattleParty::PanelPosition(int32_t panel) const {
    const PanelGroup* group = PanelGroup::Instance();
    // The panel is looked up first, so an unknown number gives no position and never reaches the
    // position getter.
    if (!group || !group->getPanel(panel)) return std::nullopt;
    return group->getPanelPosition(panel);
}

std::optional<engine::Vector3> BattleParty::PanelLocalPosition(int32_t panel) const {
    const PanelGroup* group = PanelGroup::Instance();
    if (!group || !group->getPanel(panel)) return std::nullopt;
    return group->getPanelLocalPosition(panel);
}

std::optional<engine::Vector3> BattleParty::GetBossTarget(int32_t index) const {
    const TemporaryBattleBoss* boss = FirstBoss();
    if (!boss || index < 0) return std::nullopt;
    // The index counts from 0 within this list: for target panels 2 and 5, index 1 gives the
    // position of panel 5 and index 2 gives nothing.
    const std::vector<int32_t> panels = boss->TargetPanelIdList();
    if (static_cast<std::size_t>(index) >= panels.size()) return std::nullopt;
    return PanelPosition(panels[static_cast<std::size_t>(index)]);
}

std::optional<engine::Vector3> BattleParty::GetBossTargetCenter(const std::string& actionName) const {
    TemporaryBattleBoss* boss = FirstBoss();
    if (!boss) return std::nullopt;
    // An empty target list makes the boss choose its panels for the action now, so this const
    // query can change the boss's record. The list is read again below to see the choice.
    if (boss->TargetPanelIdList().empty()) boss->SelectPanel(actionName);
    engine::Vector3 sum{};
    int count = 0;
    for (int32_t panel : boss->TargetPanelIdList()) {
        // Panels without a position are left out of both the sum and the count, so they do not
        // pull the centre toward the origin.
        if (const auto position = PanelPosition(panel)) {
            sum = sum + *position;
            ++count;
        }
    }
    if (count == 0) return std::nullopt;
    // The plain average: positions (0, 0, 0) and (2, 4, 0) give (1, 2, 0). The count is at least 1
    // here, so the division is defined.
    return sum * (1.0f / static_cast<float>(count));
}

int32_t BattleParty::LastPanelMoveDestination(const engine::Object& member) const {
    const PcActionStatus* status = MoveSlotsOf(member);
    return status ? status->LastPanelMoveData().GetDestinationPanelNumber() : PcMoveData::INVALID_PANEL_NUMBER;
}

int32_t BattleParty::NextPanelMoveDestination(const engine::Object& member) const {
    const PcActionStatus* status = MoveSlotsOf(member);
    return status ? status->NextPanelMoveData().GetDestinationPanelNumber() : PcMoveData::INVALID_PANEL_NUMBER;
}

void BattleParty::TakeNextPanelMove(engine::Object& member) {
    PcActionStatus* status = MoveSlotsOf(member);
    if (!status) return;
    // Taken as a copy, because the slot it comes from is overwritten two lines on.
    const PcMoveData next = status->NextPanelMoveData();
    status->SetLastPanelMoveData(next);
    // The next slot keeps its destination number, so BattlePartyBehaviour::IsMoveEnd, which tests
    // that number, still counts the member as under way.
    status->SetNextPanelMoveData(PcMoveData({}, next.GetDestinationPanelNumber()));
}

void BattleParty::RemoveDangerAtAllPanel(engine::Object& attacker) { PanelGroup::RemoveDangerAtAllPanel(attacker); }

// True means the member has a voice component and was asked to play, not that the voice has
// finished.
bool BattleParty::PlayMemberVoice(engine::Object& object, PcVoiceType type) {
    auto* voice = object.GetComponent<PcVoiceBehaviour>();
    if (!voice) return false;
    voice->PlayVoice(type);
    return true;
}

std::vector<engine::Ref<engine::Object>> BattleParty::GetActiveDamageList(const engine::Object& member) const {
    const auto* action = member.GetComponent<PcActionNormal>();
    if (!action) return {};
    std::vector<engine::Ref<engine::Object>> targets;
    // Wrapped in references, since the caller may keep the list over frames in which a target is
    // destroyed.
    for (engine::Object* target : action->Targets().GetActiveDamageList()) targets.emplace_back(target);
    return targets;
}

std::shared_ptr<const MasterCharaSkillActive> BattleParty::CurrentActiveSkill(const engine::Object& object) const {
    const auto* action = object.GetComponent<PcActionNormal>();
    return action ? action->CurrentActiveSkill() : nullptr;
}

void BattleParty::StartTotalPopup(engine::Object& object) {
    if (auto* action = object.GetComponent<PcActionNormal>()) action->StartTotalPopup();
}

void BattleParty::EndTotalPopup(engine::Object& object) {
    if (auto* action = object.GetComponent<PcActionNormal>()) action->EndTotalPopup();
}

int32_t BattleParty::LastBurstDamage() const {
    const BattlePartyBehaviour* party = PartyController();
    return party ? party->LastBurstDamage : 0;
}

void BattleParty::SetLastBurstDamage(int32_t damage) {
    if (BattlePartyBehaviour* party = PartyController()) party->LastBurstDamage = damage;
}

void BattleParty::InvokeNextPrismBurstStartActionIfExists() {
    if (BattlePartyBehaviour* party = PartyController()) party->InvokeNextPrismBurstStartActionIfExists();
}

bool BattleParty::IsBuffEffectActive(const engine::Object& object) const {
    const auto* action = object.GetComponent<PcActionNormal>();
    return action && action->IsBuffEffectActive();
}

void BattleParty::SkillActivation(engine::Object& member) {
    if (auto* action = member.GetComponent<PcActionNormal>()) action->SkillActivation();
}

void BattleParty::PlayBuffEffect(engine::Object& member) {
    if (auto* action = member.GetComponent<PcActionNormal>()) action->PlayBuffEffect();
}
