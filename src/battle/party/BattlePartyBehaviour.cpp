/*
 * Builds the battle party from its records and turns traced panels into member moves. Main, sub
 * and swapping members are kept as references in four lists, which are pruned at the start of each
 * update before the party state is derived from them. A trace is stored with a flag; one routine
 * waits for it and hands out the moves, then a second one watches until they end and starts the
 * first again. Traces made meanwhile are put in reserve slots. The list queries at the end differ
 * in how they treat dead, stunned and swapping members.
 */
#include "battle/party/BattlePartyBehaviour.h"

#include "battle/party/FormationPanel.h"
#include "battle/party/FormationPanelCondition.h"
#include "battle/party/PcActionNormal.h"
#include "battle/party/PcActionStatus.h"
#include "battle/party/PcData.h"
#include "battle/party/PcVoiceBehaviour.h"
#include "battle/rules/CharacterBuffStatus.h"
#include "battle/rules/CharacterStatusMarks.h"
#include "battle/rules/DisableStunTimeCondition.h"
#include "battle/rules/StunCondition.h"
#include "battle/rules/TimeAutoRecover.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/CharaPosZSetBehaviour.h"
#include "script/CharacterBodyBehaviour.h"
#include "script/CharacterManager.h"
#include "script/CharacterStatus.h"
#include "script/TvActionScript.h"
#include "shell/TutorialSteps.h"
#include "shell/TutorialWait.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <algorithm>
#include <charconv>

namespace {

// Indexed by slot; its length also caps the main members that are built at three.
constexpr int32_t StartingPanels[] = {2, 4, 8};
constexpr const char* PartyWarmUpEffects[] = {"e50002", "e50003", "e50004", "e10071", "e10072"};

TemporaryBattleCharacter* RecordOf(const engine::Object* member) {
    const PcData* data = member ? member->GetComponent<PcData>() : nullptr;
    return data ? data->Data.get() : nullptr;
}

// Goes by hit points, while StateOf goes by the action status. A member with 0 HP whose status is
// not Dead yet fails this test but does not count as dead in IsEveryoneDead.
bool MemberAlive(const engine::Object* member) {
    const TemporaryBattleCharacter* record = RecordOf(member);
    return record && record->Hp() != 0;
}

bool MemberStunned(const engine::Object* member) {
    const TemporaryBattleCharacter* record = RecordOf(member);
    return record && record->IsStun();
}

// Pass a live member: a null pointer would match any entry whose object is gone.
bool Lists(const BattlePartyBehaviour::MemberRefs& list, const engine::Object* member) {
    return std::any_of(list.begin(), list.end(), [&](const auto& entry) { return entry.Get() == member; });
}

bool Contains(const BattlePartyBehaviour::MemberList& list, const engine::Object* member) {
    return std::find(list.begin(), list.end(), member) != list.end();
}

// Drops entries whose object is gone and keeps the order of the rest, so callers may dereference
// each pointer.
BattlePartyBehaviour::MemberList Live(const BattlePartyBehaviour::MemberRefs& list) {
    BattlePartyBehaviour::MemberList out;
    for (const auto& entry : list)
        if (engine::Object* member = entry.Get()) out.push_back(member);
    return out;
}

void Prune(BattlePartyBehaviour::MemberRefs& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& entry) { return !entry; }), list.end());
}

PcActionStatus::Status StateOf(const engine::Object* member) {
    const PcActionStatus* status = member->GetComponent<PcActionStatus>();
    // An object without an action status counts as dead; the member itself must not be null.
    return status ? status->State() : PcActionStatus::Status::Dead;
}

bool PanelIsFailure(int32_t panel) {
    const FormationPanelCondition* conditions = FormationPanelCondition::Instance();
    // A number off the board is no failure, which also guards the index below: panel 1 reads entry
    // 0.
    if (!conditions || panel < 1 || panel > FormationPanelCondition::PanelCount) return false;
    return conditions->Values[static_cast<std::size_t>(panel - 1)].count(
               FormationPanelCondition::ConditionType::Failure) != 0;
}

/// The record's place in the list, -1 when absent.
int32_t IndexIn(const std::vector<std::shared_ptr<TemporaryBattleCharacter>>& records, const TemporaryBattleCharacter* record) {
    for (std::size_t i = 0; i < records.size(); ++i)
        if (records[i].get() == record) return static_cast<int32_t>(i);
    return -1;
}

// Both no match and several matches log a warning and give null, so an ambiguous lookup never
// returns an arbitrary member.
engine::Object* OnlyMatch(const BattlePartyBehaviour::MemberList& matches, std::string_view query) {
    if (matches.size() == 1) return matches.front();
    engine::Log(engine::LogLevel::Warning, std::string("BattlePartyBehaviour.") + std::string(query) + ": " +
                                               std::to_string(matches.size()) + " members match");
    return nullptr;
}

}  // namespace

engine::Object* BattlePartyBehaviour::CreatePcEx(const std::shared_ptr<TemporaryBattleCharacter>& record) {
    // Empty, disabled and id 0 slots produce no member; callers skip the null and go on with the
    // next record.
    if (!record || record->Disable || record->MasterCharaId() == 0) return nullptr;
    CharacterManager* manager = CharacterManager::getInstance();
    engine::Object* member =
        manager ? manager->LoadCharacterEx("c", record->MasterCharaId(), std::string(CharacterManager::CharaMaterial),
                                           "wait", GetRuntime().Find("BattleParty"))
                : nullptr;
    if (!member) return nullptr;
    auto& normal = member->GetOrAddComponent<PcActionNormal>();
    auto& status = member->GetOrAddComponent<CharacterStatus>();
    auto& buffs = member->GetOrAddComponent<CharacterBuffStatus>();
    auto& actionStatus = member->AddComponent<PcActionStatus>();
    member->AddComponent<CharaPosZSetBehaviour>();
    auto& data = member->AddComponent<PcData>();
    // The action component works with the status components created above, so they have to exist
    // before it is wired up.
    normal.SetActionStatus(&actionStatus);
    normal.SetCharacterStatus(&status);
    status.AttachReferenceDataObject(record);
    buffs.AttachReferenceDataObject(record);
    member->SetLocalScale({1.15f, 1.15f, 0});
    member->GetOrAddComponent<TvActionScript>().Setup("c", record->MasterCharaId(), nullptr, "");
    // The record must be in place before AfterMemberSetup, whose callback reads it through PcData
    // and gives up when it finds none.
    data.Data = record;
    member->AddComponent<PcVoiceBehaviour>();
    AddBuffMarks(*member, *record, data.Index());
    AfterMemberSetup(*member);
    return member;
}

void BattlePartyBehaviour::AddBuffMarks(engine::Object& member, const TemporaryBattleCharacter& /*record*/, int32_t index) {
    // Members are offset by 0.09 per index: index 2 gives 0.18. A negative index is treated as 0.
    AddStatusMarks(member, 0.09f * static_cast<float>(std::max(index, 0)));
    const auto* memberBody = member.GetComponent<CharacterBodyBehaviour>();
    AddDamagePopUp(member, memberBody ? memberBody->GetHitLocalPosition() : engine::Vector3{});
}

void BattlePartyBehaviour::AfterMemberSetup(engine::Object& member) {
    auto* script = member.GetComponent<TvActionScript>();
    if (!script) return;
    // Captures a reference, since the request may run after the member is gone; RecordOf then gets
    // null and the callback does nothing.
    script->RequestFunc([member = engine::Ref<engine::Object>(member)] {
        TemporaryBattleCharacter* record = RecordOf(member.Get());
        if (!record) return;
        // A member restored with no hit points goes to the sub position, when there is one, and
        // gets neither stun nor auto recovery back.
        if (record->Hp() < 1) {
            if (const engine::Object* sub = member->GetRuntime().Find("SubMemberPos")) {
                const engine::Vector3 at = sub->Position();
                member->SetPosition({at.x, 0, at.y});
            }
            if (auto* body = member->GetComponent<CharacterBodyBehaviour>()) body->SetMaterialColor(engine::Color::White());
            return;
        }
        RestoreStun(*member, *record);
        // The component check keeps a second recovery timer from being added to the same member.
        if (record->IsAutoRecover && !member->GetComponent<TimeAutoRecover>()) {
            auto& recover = member->AddComponent<TimeAutoRecover>();
            recover.status = member->GetComponent<PcData>()->Data;
            recover.ActiveTime = record->AutoRecoverActiveTime;
            recover.IntervalTime = record->AutoRecoverIntervalTime;
            recover.Rate = record->AutoRecoverRate;
        }
    });
}

void BattlePartyBehaviour::RestoreStun(engine::Object& member, TemporaryBattleCharacter& record) {
    // A condition already on the member is left to run; a second one would start its time afresh.
    if (member.GetComponent<StunCondition>() || member.GetComponent<DisableStunTimeCondition>()) return;
    if (record.IsStun()) {
        // Cleared first, or the new stun would take the member for stunned already and go.
        record.SetIsStun(false);
        auto& stun = member.AddComponent<StunCondition>();
        if (const auto* body = member.GetComponent<CharacterBodyBehaviour>()) stun.EffectPosition = body->HeadEffectPosition;
        stun.WaitTime = record.StunTime();
    } else if (record.DisableStunTime() > 0) {
        // Reached only when the member is not stunned: what is restored is the remaining time from
        // the record, and only if it is above 0.
        member.AddComponent<DisableStunTimeCondition>().time = record.DisableStunTime();
    }
}

void BattlePartyBehaviour::TvStart() {
    std::vector<std::string> effects;
    // Runs before the warm-up because it fills the list of effect names, and before WaitInput
    // because that routine measures a trace against the members.
    setupMainMember(effects);
    WarmUpEffects(std::move(effects));
    setupSubMember();
    BindFaceIcons();
    StartRootEnumerator(WaitInput(), "NoName");
}

void BattlePartyBehaviour::setupMainMember(std::vector<std::string>& effects) {
    TemporaryBattleData& battle = TemporaryData::BattleData();
    const auto records = battle.MainMember();
    // The slot number follows the record and not the built member, so if record 0 gives no member,
    // record 1 still starts on panel 4.
    for (std::size_t slot = 0; slot < records.size() && slot < std::size(StartingPanels); ++slot) {
        engine::Object* member = CreatePcEx(records[slot]);
        if (!member) continue;
        m_MainMember.emplace_back(member);
        const int32_t last = records[slot]->LastPanelNum();
        // The saved panel is used only for a battle loaded from backup, where 0 means none was
        // saved. Slot 1 with last panel 6 resumes on 6; in a fresh battle it starts on 4.
        member->GetComponent<PcActionStatus>()->setupPanel(battle.BackupLoad() && last != 0 ? last : StartingPanels[slot]);
        if (const auto* script = member->GetComponent<TvActionScript>())
            for (std::string& name : script->AllEffectList()) effects.push_back(std::move(name));
    }
}

std::vector<std::string> BattlePartyBehaviour::WarmUpEffectResources() {
    return {std::begin(PartyWarmUpEffects), std::end(PartyWarmUpEffects)};
}

void BattlePartyBehaviour::WarmUpEffects(std::vector<std::string> effects) {
    effects.insert(effects.end(), std::begin(PartyWarmUpEffects), std::end(PartyWarmUpEffects));
    std::vector<std::string> seen;
    CharacterManager* manager = CharacterManager::getInstance();
    engine::Object* root = GetRuntime().Find("Effects");
    for (const std::string& name : effects) {
        // Members can share effects, so each name is loaded once; the first occurrence decides the
        // order.
        if (std::find(seen.begin(), seen.end(), name) != seen.end()) continue;
        seen.push_back(name);
        const auto e = name.find('e');
        if (e == std::string::npos || !manager) continue;
        int32_t id = 0;
        const char* first = name.data() + e + 1;
        // Reads the digits after the first 'e': "e50002" gives 50002. Text after the digits is
        // ignored, while a name with no digits there or a number beyond int32_t is skipped.
        if (std::from_chars(first, name.data() + name.size(), id).ec != std::errc{}) continue;
        if (engine::Object* effect = manager->LoadCharacterEx("e", id, "EffectDefault", name, root)) {
            // The instance is needed just for loading, so it is set to destroy itself when its
            // motion ends and is parked far off at 3000, 3000.
            if (auto* body = effect->GetComponent<CharacterBodyBehaviour>()) body->SetIsMotionEndDestroy(true);
            effect->SetLocalPosition({3000, 3000, 0});
        }
    }
}

void BattlePartyBehaviour::setupSubMember() {
    const engine::Object* marker = GetRuntime().Find("SubMemberPos");
    for (const auto& record : TemporaryData::BattleData().SubMember()) {
        engine::Object* member = CreatePcEx(record);
        if (!member) continue;
        // Without a marker in the scene the member stays where it was created.
        if (marker) member->SetPosition(marker->Position());
        m_SubMember.emplace_back(member);
    }
}

void BattlePartyBehaviour::ResetMember() {
    for (MemberRefs* list : {&m_MainMember, &m_SubMember, &m_SubToMainMember})
        for (const auto& member : *list)
            if (member) GetRuntime().Destroy(*member);
    // Emptied at once so that the rebuild below starts from nothing and no later call sees members
    // that are being destroyed.
    for (MemberRefs* list : {&m_MainMember, &m_SubMember, &m_SubToMainMember, &m_MainToSubMember}) list->clear();
    // The names are collected because setupMainMember asks for the list; nothing is warmed up
    // again here.
    std::vector<std::string> effects;
    setupMainMember(effects);
    setupSubMember();
}

void BattlePartyBehaviour::TvUpdate() {
    // Comes first, so that the state and the lists used below are not based on objects destroyed
    // since the last frame.
    for (MemberRefs* list : {&m_MainMember, &m_SubMember, &m_SubToMainMember, &m_MainToSubMember}) Prune(*list);
    UpdateState();
    if (m_MainMember.empty()) return;
    const MemberList takers = GetAliveMainAndActiveList();
    // A member without PcActionNormal does not hold the others up, and with no takers at all the
    // test is true.
    const bool moved = std::all_of(takers.begin(), takers.end(), [](const engine::Object* member) {
        const auto* normal = member->GetComponent<PcActionNormal>();
        return !normal || normal->IsBeforeAttackMove();
    });
    if (!IsEnableFormation || !moved) return;
    // The move-end flags stay set while the matched member arrives, so that the check repeats.
    if (!OnFormaitionStart()) return;
    // Reached only once OnFormaitionStart agrees; until then the members keep their flags and the
    // whole check is made again next frame.
    for (engine::Object* member : takers)
        if (auto* normal = member->GetComponent<PcActionNormal>()) normal->CheckEndBeforeAttackMove();
}

void BattlePartyBehaviour::LateUpdate() {
    if (m_MainMember.empty()) return;
    std::vector<engine::Object*> children = GetObject().Children();
    // Orders the children by falling z: values 3, 1, 2 get sibling indices 0, 2, 1. The stable
    // sort keeps members at equal z in their present order, so they do not swap places from frame
    // to frame.
    std::stable_sort(children.begin(), children.end(),
                     [](const engine::Object* a, const engine::Object* b) { return a->Position().z > b->Position().z; });
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->SetSiblingIndex(static_cast<int>(i));
}

void BattlePartyBehaviour::UpdateState() {
    // Defeat is tested before busy, so it wins if both would hold.
    const State next = IsEveryoneDead() ? State::EveryoneIsDead
                       : IsAnyoneBusy() ? State::AnyoneIsBusy
                                        : State::EveryoneIsStandby;
    const bool changed = next != m_state;
    m_state = next;
    // Cleared only on the change to standby. Doing it on each standby frame would wipe the marks
    // that OnPanelTraced has just set for a new trace.
    if (changed && next == State::EveryoneIsStandby) ShowReturnDestinations({});
}

bool BattlePartyBehaviour::IsEveryoneDead() const {
    // A party with no members at all has not been defeated.
    if (m_MainMember.empty() && m_SubMember.empty()) return false;
    // A reference whose object is gone counts as dead, so a vanished member cannot keep a beaten
    // party going.
    const auto dead = [](const auto& member) { return !member || StateOf(member.Get()) == PcActionStatus::Status::Dead; };
    return std::all_of(m_MainMember.begin(), m_MainMember.end(), dead) &&
           std::all_of(m_SubMember.begin(), m_SubMember.end(), dead);
}

bool BattlePartyBehaviour::IsAnyoneBusy() const {
    // Only main members are asked; a busy member that is in the sub list alone does not make the
    // party busy.
    return std::any_of(m_MainMember.begin(), m_MainMember.end(), [](const auto& member) {
        return member && StateOf(member.Get()) == PcActionStatus::Status::Busy;
    });
}

void BattlePartyBehaviour::ShowReturnDestinations(const std::vector<PcMoveData>& moves) {
    // Visits the whole board and resets each panel that is not a destination, so a new list
    // replaces the old marks and an empty list removes them all.
    for (int32_t panel = 1; panel <= FormationPanelCondition::PanelCount; ++panel) {
        FormationPanel* view = FormationPanel::GetFromPanelNumber(panel);
        if (!view) continue;
        const bool destination = std::any_of(moves.begin(), moves.end(), [&](const PcMoveData& move) {
            return move.GetDestinationPanelNumber() == panel;
        });
        if (destination)
            view->SetAppearance(FormationPanel::Appearance::ReturnDestination);
        else
            view->ResetAppearance(FormationPanel::Appearance::ReturnDestination);
    }
}

void BattlePartyBehaviour::OnPanelTraced(const std::vector<PcMoveData>& moves) {
    // A trace must be exactly three moves that all differ; anything else is ignored and leaves an
    // earlier stored trace untouched.
    if (moves.size() != 3 || moves[0] == moves[1] || moves[0] == moves[2] || moves[1] == moves[2]) return;
    m_IsPanelCommand = true;
    // A newer trace replaces one that has not been handed out yet.
    m_PcMoveDataList = moves;
    if (GetTutorialSteps().IsPlayTutorial(TutorialType::TutorialBattleDone)) GetTutorialWait().Release();
    ShowReturnDestinations(m_PcMoveDataList);
}

// Withdraws the stored trace only. Moves already written to members' slots, reserved ones
// included, stay there.
void BattlePartyBehaviour::CancelLatestTrace() {
    m_IsPanelCommand = false;
    m_PcMoveDataList.clear();
    ShowReturnDestinations({});
}

engine::Routine BattlePartyBehaviour::WaitInput() {
    for (;;) {
        if (m_IsPanelCommand) {
            // There must be a move for each member able to take one. Three moves serve up to three
            // takers; with too few, the flag is dropped and the next trace is awaited.
            if (m_PcMoveDataList.size() >= GetAliveMainAndActiveList().size()) {
                SetNext();
                // Started after SetNext has filled the move slots; otherwise IsMoveEnd could find
                // no destination and end the wait at once. Returning here leaves just one of the
                // two routines running.
                StartRootEnumerator(WaitMoveEnd(), "NoName");
                co_return;
            }
            m_IsPanelCommand = false;
        }
        co_await Wait(0);
    }
}

engine::Routine BattlePartyBehaviour::WaitMoveEnd() {
    for (;;) {
        if (m_IsPanelCommand) {
            // The flag is left set when the moves are reserved, so they are reserved again on each
            // pass, and WaitInput still finds the trace and hands it out once the current moves
            // end.
            if (m_PcMoveDataList.size() < GetAliveMainAndActiveList().size())
                m_IsPanelCommand = false;
            else
                AssignMoves(true);
        }
        if (IsMoveEnd()) {
            // The turn passes back to WaitInput, which at once handles a trace that came in during
            // the move.
            StartRootEnumerator(WaitInput(), "NoName");
            co_return;
        }
        co_await Wait(0);
    }
}

// Pairs moves with members in list order and passes over moves to failed panels. With moves to 2,
// 5 and 8 and panel 5 failed, the first member gets 2, the second 8 and the third none.
void BattlePartyBehaviour::AssignMoves(bool reserved) {
    std::size_t m = 0;
    for (engine::Object* member : GetAliveMainAndActiveList()) {
        while (m < m_PcMoveDataList.size() && PanelIsFailure(m_PcMoveDataList[m].GetDestinationPanelNumber())) ++m;
        if (m >= m_PcMoveDataList.size()) return;
        auto* status = member->GetComponent<PcActionStatus>();
        if (reserved) {
            // Goes to a slot of its own, so the move in progress and the attack flag are not
            // disturbed.
            if (status) status->SetReservationPanelMoveData(m_PcMoveDataList[m]);
        } else {
            if (status) status->SetNextPanelMoveData(m_PcMoveDataList[m]);
            if (auto* normal = member->GetComponent<PcActionNormal>()) normal->SetAttack(true);
        }
        ++m;
    }
}

void BattlePartyBehaviour::SetNext() {
    // Has to precede the clearing below, since it reads the stored moves.
    AssignMoves(false);
    m_PcMoveDataList.clear();
    m_IsPanelCommand = false;
}

bool BattlePartyBehaviour::IsMoveEnd() const {
    return std::none_of(m_MainMember.begin(), m_MainMember.end(), [](const auto& member) {
        // Dead or vanished members do not delay the end, nor does one without an action status.
        // The rest are done once their next destination is the invalid number.
        if (!MemberAlive(member.Get())) return false;
        const auto* status = member->template GetComponent<PcActionStatus>();
        return status && status->NextPanelMoveData().GetDestinationPanelNumber() != PcMoveData::INVALID_PANEL_NUMBER;
    });
}

void BattlePartyBehaviour::PartyMove(bool move) {
    // The value is remembered besides being passed on, while members with no hit points are not
    // told.
    partyMove_ = move;
    for (const auto& member : m_MainMember)
        if (MemberAlive(member.Get()))
            if (auto* normal = member->GetComponent<PcActionNormal>()) normal->SetIsMove(move);
}

BattlePartyBehaviour::MemberList BattlePartyBehaviour::GetMainMemberList() const { return Live(m_MainMember); }

// Living main members that take no part in a swap: both those leaving and those coming in are left
// out.
BattlePartyBehaviour::MemberList BattlePartyBehaviour::GetAliveMainList() const {
    MemberList out;
    for (engine::Object* member : Live(m_MainMember))
        if (MemberAlive(member) && !Lists(m_MainToSubMember, member) && !Lists(m_SubToMainMember, member))
            out.push_back(member);
    return out;
}

// The line-up as it will be after the swaps: members on their way out are dropped and substitutes
// on their way in are added at the end.
BattlePartyBehaviour::MemberList BattlePartyBehaviour::GetAliveMainAndMoveList() const {
    MemberList out;
    for (engine::Object* member : Live(m_MainMember))
        if (MemberAlive(member) && !Lists(m_MainToSubMember, member)) out.push_back(member);
    // Incoming members are added without a hit point test; the Contains check keeps one that is
    // already in the main list from appearing twice.
    for (engine::Object* member : Live(m_SubToMainMember))
        if (!Contains(out, member)) out.push_back(member);
    return out;
}

// The members that can take a move. WaitInput and WaitMoveEnd compare its size with the trace, and
// AssignMoves follows its order.
BattlePartyBehaviour::MemberList BattlePartyBehaviour::GetAliveMainAndActiveList() const {
    MemberList out = GetAliveMainAndMoveList();
    out.erase(std::remove_if(out.begin(), out.end(), MemberStunned), out.end());
    return out;
}

// Unlike GetAliveMainAndActiveList this ignores the swap lists, so a main member on its way out is
// still included.
BattlePartyBehaviour::MemberList BattlePartyBehaviour::GetActiveMember() const {
    MemberList out;
    for (engine::Object* member : Live(m_MainMember))
        if (MemberAlive(member) && !MemberStunned(member)) out.push_back(member);
    return out;
}

engine::Object* BattlePartyBehaviour::GetHeadAliveMainAndMoveMember() const {
    const auto main = TemporaryData::BattleData().MainMember();
    engine::Object* head = nullptr;
    int32_t best = 0;
    for (engine::Object* member : GetAliveMainAndMoveList()) {
        int32_t index = IndexIn(main, RecordOf(member));
        // A member absent from the main records ranks behind all that are in them. With three
        // records, indices 2, -1 and 0 are compared as 2, 3 and 0, and the last member is the
        // head.
        if (index < 0) index = static_cast<int32_t>(main.size());
        if (!head || index < best) {
            head = member;
            best = index;
        }
    }
    return head;
}

engine::Object* BattlePartyBehaviour::GetGameObjectInMainMember(const TemporaryBattleCharacter* record) const {
    // The null test matters because a member without a record also yields null and would otherwise
    // match a null query.
    for (engine::Object* member : Live(m_MainMember))
        if (record && RecordOf(member) == record) return member;
    return nullptr;
}

engine::Object* BattlePartyBehaviour::GetMainMemberByIndexInParty(int32_t index) const {
    const auto main = TemporaryData::BattleData().MainMember();
    MemberList matches;
    // IndexIn gives -1 for a member outside the records, so without the index test a query for -1
    // would match it.
    for (engine::Object* member : Live(m_MainMember))
        if (IndexIn(main, RecordOf(member)) == index && index >= 0) matches.push_back(member);
    return OnlyMatch(matches, "GetMainMemberByIndexInParty");
}

engine::Object* BattlePartyBehaviour::GetSubMemberByIndexInParty(int32_t index) const {
    const auto sub = TemporaryData::BattleData().SubMember();
    MemberList matches;
    // The index counts within the sub members' records, apart from the numbering of the main ones.
    for (engine::Object* member : Live(m_SubMember))
        if (IndexIn(sub, RecordOf(member)) == index && index >= 0) matches.push_back(member);
    return OnlyMatch(matches, "GetSubMemberByIndexInParty");
}

engine::Object* BattlePartyBehaviour::GetSubMemberByTemporaryBattleCharacter(const TemporaryBattleCharacter* record) const {
    // The sub list is asked first, and the first list with any match decides: two matches there
    // give null without a look at the members leaving the main list.
    for (const MemberRefs* list : {&m_SubMember, &m_MainToSubMember}) {
        MemberList matches;
        for (engine::Object* member : Live(*list))
            if (record && RecordOf(member) == record) matches.push_back(member);
        if (!matches.empty()) return OnlyMatch(matches, "GetSubMemberByTemporaryBattleCharacter");
    }
    // Nothing matched in either list; passing an empty list logs the same warning as the other
    // lookups and gives null.
    return OnlyMatch({}, "GetSubMemberByTemporaryBattleCharacter");
}

// A member without a record appears neither here nor in IsNotPossessionList, so the two need not
// add up to the whole input.
BattlePartyBehaviour::MemberList BattlePartyBehaviour::IsPossessionList(const MemberList& members) {
    MemberList out;
    for (engine::Object* member : members)
        if (const auto* record = RecordOf(member); record && record->IsPossessionCharacter()) out.push_back(member);
    return out;
}

BattlePartyBehaviour::MemberList BattlePartyBehaviour::IsNotPossessionList(const MemberList& members) {
    MemberList out;
    for (engine::Object* member : members)
        if (const auto* record = RecordOf(member); record && !record->IsPossessionCharacter()) out.push_back(member);
    return out;
}

BattlePartyBehaviour::MemberList BattlePartyBehaviour::AllMembers(bool possession) const {
    MemberList out;
    // Members can stand in more than one of these lists during a swap, so each is added once, at
    // its first place in the order main, sub, incoming.
    for (const MemberRefs* list : {&m_MainMember, &m_SubMember, &m_SubToMainMember}) {
        const MemberList live = Live(*list);
        for (engine::Object* member : possession ? IsPossessionList(live) : IsNotPossessionList(live))
            if (!Contains(out, member)) out.push_back(member);
    }
    return out;
}

BattlePartyBehaviour::MemberList BattlePartyBehaviour::GetMyAllMemberList() const { return AllMembers(true); }

BattlePartyBehaviour::MemberList BattlePartyBehaviour::GetNotMyAllMemberList() const { return AllMembers(false); }
