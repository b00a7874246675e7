/*
 * Exchanges a front member of the party with a reserve while the battle runs, and rebuilds the
 * front row after a recovery. MemberChange enters both members in the two transit lists, starts a
 * coroutine and switches their data and header entries at once. The coroutine exchanges the places
 * in m_MainMember and m_SubMember only when both motions have ended. Recover may come in between:
 * it rebuilds m_MainMember itself and takes the front members out of the transit lists, which the
 * coroutine checks before it touches anything.
 */
#include "battle/flow/JumpArcMover.h"
#include "battle/hud/BattleHeaderUI.h"
#include "battle/party/BattlePartyBehaviour.h"
#include "battle/party/PanelGroup.h"
#include "battle/party/PcActionNormal.h"
#include "battle/party/PcActionStatus.h"
#include "battle/party/PcData.h"
#include "battle/party/PcNoDamage.h"
#include "battle/party/PcVoiceBehaviour.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/CharaAlphaAnimationBehaviour.h"
#include "script/CharacterBodyBehaviour.h"
#include "script/CharacterStatus.h"
#include "script/TvActionScript.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <algorithm>

namespace {

// Indexed by a member's place in the recovery order: the first gets panel 2, the second 4, the
// third 8. The length of the array is also the number of members Recover puts in front.
constexpr int32_t SwapStartingPanels[] = {2, 4, 8};
constexpr float SwapNoDamageTime = 3;
constexpr float RecoverFadeInTime = 0.5f;

// Null for a null member, for one without PcData and for one whose Data is empty, so callers need
// a single test.
TemporaryBattleCharacter* SwapRecordOf(const engine::Object* member) {
    const PcData* data = member ? member->GetComponent<PcData>() : nullptr;
    return data ? data->Data.get() : nullptr;
}

// A member without a record counts as having no HP, so it is neither picked as a reserve nor
// played out as a living member.
bool SwapHasHp(const engine::Object* member) {
    const TemporaryBattleCharacter* record = SwapRecordOf(member);
    return record && record->Hp() > 0;
}

bool SwapListed(const BattlePartyBehaviour::MemberRefs& list, const engine::Object* member) {
    return std::any_of(list.begin(), list.end(), [&](const auto& entry) { return entry.Get() == member; });
}

// Compares by object identity and drops every matching entry; a member that is not listed leaves
// the list as it was.
void SwapUnlist(BattlePartyBehaviour::MemberRefs& list, const engine::Object* member) {
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& entry) { return entry.Get() == member; }),
               list.end());
}

// Gives -1 for a member that is not listed. The result is signed for that reason, and callers must
// test it before casting to an index.
std::ptrdiff_t SwapPlaceOf(const BattlePartyBehaviour::MemberRefs& list, const engine::Object* member) {
    const auto found = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.Get() == member; });
    return found != list.end() ? found - list.begin() : -1;
}

// An existing guard is set up again instead of adding a second one, so a member given protection
// twice still has one PcNoDamage.
void SwapNoDamage(engine::Object& member) {
    auto* guard = member.GetComponent<PcNoDamage>();
    (guard ? *guard : member.AddComponent<PcNoDamage>()).Setup(SwapNoDamageTime);
}

void SwapToSubPosition(engine::Object& member) {
    if (const engine::Object* marker = member.GetRuntime().Find("SubMemberPos")) {
        const engine::Vector3 at = marker->Position();
        // The marker's y becomes the member's z and the height is 0: a marker at x 3, y 5 puts the
        // member at (3, 0, 5). Without a marker the member stays where it is.
        member.SetPosition({at.x, 0, at.y});
    }
}

template <typename T> void SwapRemoveAll(engine::Object& member) {
    for (T* component : member.GetComponents<T>()) member.GetRuntime().DestroyImmediate(*component);
}

}  // namespace

// With no sub given, the first fit reserve in list order is chosen and the method calls itself
// with that one. With no fit reserve nothing changes and main stays in front.
void BattlePartyBehaviour::MemberChange(engine::Object* main, engine::Object* sub) {
    if (!main) return;
    if (!sub) {
        for (const auto& entry : m_SubMember) {
            engine::Object* candidate = entry.Get();
            // A reserve already on its way in or out belongs to another swap; taking it again
            // would run two swaps on one member.
            if (!candidate || SwapListed(m_SubToMainMember, candidate) || SwapListed(m_MainToSubMember, candidate)) continue;
            const auto* status = candidate->GetComponent<CharacterStatus>();
            // CharacterStatus is optional: a candidate without one is judged by its HP alone.
            if (!SwapHasHp(candidate) || (status && status->IsDied())) continue;
            MemberChange(main, candidate);
            // This protection belongs to the automatic choice; a caller that names the sub gets
            // none from this method.
            SwapNoDamage(*candidate);
            return;
        }
        return;
    }
    // Both entries must exist before the coroutine starts. After its waits it gives up when main
    // is missing from m_MainToSubMember, and until then they keep both members out of the
    // automatic choice.
    m_SubToMainMember.emplace_back(*sub);
    m_MainToSubMember.emplace_back(*main);
    SetMemberChangeAction(main, sub);
    TemporaryBattleCharacter* outgoing = SwapRecordOf(main);
    TemporaryBattleCharacter* incoming = SwapRecordOf(sub);
    // Battle data and header change now, while m_MainMember and m_SubMember still hold the old
    // places until the motions end. Code that reads both during a swap sees two different
    // line-ups. If either record is missing, neither is switched.
    if (outgoing && incoming) {
        TemporaryData::BattleData().SwitchMember(outgoing->GetIndexInParty(), incoming->GetIndexInParty());
        if (auto* header = GetRuntime().FindObjectOfType<BattleHeaderUI>())
            header->SwitchMember(outgoing->GetIndexInParty(), incoming->GetIndexInParty());
    }
    if (auto* voice = sub->GetComponent<PcVoiceBehaviour>()) voice->PlayVoice(PcVoiceType::Appearance);
}

void BattlePartyBehaviour::SetMemberChangeAction(engine::Object* main, engine::Object* sub) {
    if (!main || !sub) return;
    // The coroutine outlives this call, so it gets Refs, which it can test again after its waits,
    // and not the raw pointers.
    StartRootEnumerator(MemberChangeAction(engine::Ref<engine::Object>(*main), engine::Ref<engine::Object>(*sub)), "NoName");
}

engine::Routine BattlePartyBehaviour::MemberChangeAction(engine::Ref<engine::Object> main, engine::Ref<engine::Object> sub) {
    if (!main || !sub) co_return;
    PcMoveData move = PcMoveData::InvalidData();
    if (const auto* status = main->GetComponent<PcActionStatus>()) {
        // The incoming member heads for the panel main was about to move to. Panel numbers begin
        // at 1, so a destination below 1 means there is no such move and the last one is used:
        // next 0 and last 5 sends the sub to 5.
        move = status->NextPanelMoveData();
        if (move.GetDestinationPanelNumber() < 1) move = status->LastPanelMoveData();
    }
    // Read once, before the waits, so that the motion out and StartOutOfBattle below are decided
    // alike even if the HP changes meanwhile. An outgoing member without HP gets neither.
    const bool outgoingAlive = SwapHasHp(main.Get());
    engine::Ref<PcActionNormal> in = sub->GetComponent<PcActionNormal>();
    engine::Ref<PcActionNormal> out = main->GetComponent<PcActionNormal>();
    if (in) in->SubToMain(move);
    if (out && outgoingAlive) out->MainToSub();
    while (in && in->IsExistsEnumerator(PcActionNormal::SubToMainTag)) co_await engine::NextFrame{};
    while (out && out->IsExistsEnumerator(PcActionNormal::MainToSubTag)) co_await engine::NextFrame{};
    // A continue in the meantime has put every member in place already.
    if (!main || !sub || !SwapListed(m_MainToSubMember, main.Get())) co_return;
    // Places are looked up after the waits because the lists may have changed during them.
    // Exchanging in place keeps the order: front A, B, C and reserves D, E with B and D swapped
    // become A, D, C and B, E. A member missing from its list has place -1 and that list is left
    // alone.
    const std::ptrdiff_t mainPlace = SwapPlaceOf(m_MainMember, main.Get());
    const std::ptrdiff_t subPlace = SwapPlaceOf(m_SubMember, sub.Get());
    if (mainPlace >= 0) m_MainMember[static_cast<std::size_t>(mainPlace)] = sub;
    if (subPlace >= 0) m_SubMember[static_cast<std::size_t>(subPlace)] = main;
    // From here on both members can be chosen for a swap again.
    SwapUnlist(m_MainToSubMember, main.Get());
    SwapUnlist(m_SubToMainMember, sub.Get());
    if (out && outgoingAlive) out->StartOutOfBattle();
}

// Refreshes the records and fills the prism first, then gathers the members from all four lists,
// stops what each is doing and places them anew.
void BattlePartyBehaviour::Recover() {
    TemporaryBattleData& battle = TemporaryData::BattleData();
    for (const auto& record : battle.CharacterList())
        if (record) record->Refresh();
    battle.SetPrism(TemporaryBattleData::MAX_PRISM);
    // A member in a swap stands in two lists; it takes the place of its first.
    MemberList everyone;
    // The order of the lists decides who stands in front. With front A, B, C, reserves D, E and B
    // just being replaced by D, the result is A, B, C, D, E: B keeps its front place and D goes
    // back to the reserve position.
    for (const MemberRefs* list : {&m_MainMember, &m_SubToMainMember, &m_SubMember, &m_MainToSubMember})
        for (const auto& entry : *list)
            if (engine::Object* member = entry.Get(); member && std::find(everyone.begin(), everyone.end(), member) == everyone.end())
                everyone.push_back(member);
    // Cleared only after everyone has been collected, since it is the first source of that
    // collection; the loop below fills it again.
    m_MainMember.clear();
    for (std::size_t i = 0; i < everyone.size(); ++i) {
        engine::Object& member = *everyone[i];
        // Running tweens and jumps are ended before the member is placed, otherwise they could
        // carry it away from the position set below.
        GetRuntime().Tweens().Stop(member);
        SwapRemoveAll<JumpArcMover>(member);
        auto* status = member.GetComponent<PcActionStatus>();
        if (status) status->UpdateState();
        if (auto* normal = member.GetComponent<PcActionNormal>()) {
            normal->SetEnabled(true);
            normal->Restart();
        }
        // From the fourth member on there is no panel left; these go to the reserve position and
        // are not added to the front.
        if (i >= std::size(SwapStartingPanels)) {
            SwapToSubPosition(member);
            continue;
        }
        m_MainMember.emplace_back(member);
        if (status) status->setupPanel(SwapStartingPanels[i]);
        // The body starts with alpha 0, so the fade that follows begins from invisible.
        if (auto* body = member.GetComponent<CharacterBodyBehaviour>()) body->SetMaterialColor({1, 1, 1, 0});
        member.AddComponent<CharaAlphaAnimationBehaviour>().setData(1, RecoverFadeInTime, {});
        TvActionScript::PlayAndEndDelete(
            "Battle_resurrection", "RESURRECTION",
            [revived = engine::Ref<engine::Object>(member)] {
                // The callback can run after the member has been destroyed, hence the Ref and the
                // test.
                if (revived) SwapNoDamage(*revived);
            },
            &member);
    }
    // Taking the front members out of m_MainToSubMember is also what makes a waiting
    // MemberChangeAction stop; otherwise it would exchange places in the rebuilt lists.
    for (const auto& entry : m_MainMember)
        for (MemberRefs* list : {&m_SubMember, &m_SubToMainMember, &m_MainToSubMember}) SwapUnlist(*list, entry.Get());
    m_state = State::EveryoneIsStandby;
}

// Brings a single member back to the front and onto the first lane no other front member holds.
// The lists are updated first, so a member without PcActionStatus is still listed but gets no
// panel.
void BattlePartyBehaviour::AddOneRecove(engine::Object* member) {
    if (!member) return;
    if (!SwapListed(m_MainMember, member)) {
        m_MainMember.emplace_back(*member);
        for (MemberRefs* list : {&m_SubMember, &m_MainToSubMember, &m_SubToMainMember}) SwapUnlist(*list, member);
    }
    auto* status = member->GetComponent<PcActionStatus>();
    if (!status) return;
    for (int32_t lane = 1; lane <= 3; ++lane) {
        const bool taken = std::any_of(m_MainMember.begin(), m_MainMember.end(), [&](const auto& other) {
            // The member itself is skipped, or the lane it held before would count as taken.
            return other && other.Get() != member && PanelGroup::GetLineNo(*other) == lane;
        });
        if (taken) continue;
        // Lanes 1, 2 and 3 give panels 1, 4 and 7. With others in lanes 1 and 3, lane 2 is free
        // and the member goes to panel 4. If all three are taken it is not moved.
        status->setupPanel(3 * lane - 2);
        return;
    }
}
