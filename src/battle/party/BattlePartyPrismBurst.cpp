/*
 * Runs a chain of prism bursts as one coroutine, from calling the members back to their panels to
 * paying the prism. It starts the first burst itself; later ones start when
 * InvokeNextPrismBurstStartActionIfExists is called while the chain is open. m_BurstActors holds
 * the order and m_BurstsStarted the progress, which then decides on the full burst and the price.
 */
#include "battle/flow/PauseBehaviour.h"
#include "battle/flow/PauseManager.h"
#include "battle/hud/ActionWindow.h"
#include "battle/party/BattlePartyBehaviour.h"
#include "battle/party/PcActionNormal.h"
#include "battle/party/PcVoiceBehaviour.h"
#include "content/SoundManager.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/TvActionScript.h"
#include "shell/TimeUtil.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace {

// StartBurst gets this tag and PrismBurstRunning looks for it, so both must use the same one.
constexpr const char* MemberBurstTag = "PrismBurst";
constexpr std::size_t FullBurstActors = 3;
/// Rounding of the summed frame steps.
constexpr float TimelineSlack = 1e-4f;

void PrismBurstSe(const char* cue) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(cue);
}

// A place beyond the list, a missing actor or one without a voice is passed over silently, so the
// timeline needs no checks of its own.
void PrismBurstVoice(const std::vector<engine::Ref<engine::Object>>& actors, std::size_t index, PcVoiceType type) {
    engine::Object* actor = index < actors.size() ? actors[index].Get() : nullptr;
    if (auto* voice = actor ? actor->GetComponent<PcVoiceBehaviour>() : nullptr) voice->PlayVoice(type);
}

// The chain counts as over in the first frame where no actor runs a burst. The next burst must
// therefore start before the previous routine has ended.
bool PrismBurstRunning(const std::vector<engine::Ref<engine::Object>>& actors) {
    return std::any_of(actors.begin(), actors.end(), [](const engine::Ref<engine::Object>& actor) {
        const auto* normal = actor ? actor->GetComponent<PcActionNormal>() : nullptr;
        return normal && normal->IsExistsEnumerator(MemberBurstTag);
    });
}

}  // namespace

// The order of the list is the order of the bursts. Null entries are dropped, so the actors after
// them move up.
void BattlePartyBehaviour::StartPrismBurst(const MemberList& actors) {
    std::vector<engine::Ref<engine::Object>> refs;
    for (engine::Object* actor : actors)
        if (actor) refs.emplace_back(*actor);
    StartRootEnumerator(PrismBurstAction(std::move(refs)), BurstTag);
}

void BattlePartyBehaviour::InvokeNextPrismBurstStartActionIfExists() {
    if (m_NextPrismBurstStartAction) m_NextPrismBurstStartAction();
}

// Calls beyond the last actor do nothing. The first burst has order 0, and m_BurstsStarted is then
// already 1.
void BattlePartyBehaviour::StartNextBurst() {
    if (m_BurstsStarted >= m_BurstActors.size()) return;
    const std::size_t order = m_BurstsStarted++;
    ++TemporaryData::BattleData().UsePrismBurstCnt;
    engine::Object* actor = m_BurstActors[order].Get();
    if (auto* normal = actor ? actor->GetComponent<PcActionNormal>() : nullptr)
        normal->StartBurst(static_cast<int32_t>(order), MemberBurstTag);
}

// The actors are taken by value because the coroutine goes on after its caller has returned.
engine::Routine BattlePartyBehaviour::PrismBurstAction(std::vector<engine::Ref<engine::Object>> actors) {
    m_BurstsStarted = 0;
    m_BurstActors.clear();
    LastBurstDamage = 0;
    PauseManager::ResumeDamageAnimationForPrismBurst();
    ReturnEveryoneToPanels();
    while (AnyoneReturningToPanel()) co_await engine::NextFrame{};
    // Pausing waits until everyone is back, so that no member is held halfway to its panel.
    for (engine::Object* member : GetAliveMainList()) {
        const bool acts = std::any_of(actors.begin(), actors.end(), [&](const auto& actor) { return actor.Get() == member; });
        if (!acts) PauseManager::PauseCharacterForPrismBurst(member->GetComponent<PauseBehaviour>());
    }
    // Filled only now: while members were walking back the list was empty, and StartNextBurst
    // could start nothing.
    m_BurstActors = actors;
    m_NextPrismBurstStartAction = [this] { StartNextBurst(); };
    StartNextBurst();
    while (PrismBurstRunning(actors)) co_await engine::NextFrame{};
    ActionWindow::Close(GetRuntime());
    TemporaryBattleData& battle = TemporaryData::BattleData();
    if (m_BurstsStarted >= FullBurstActors) {
        engine::Ref<engine::Object> fullBurst;
        if (engine::Object* player = TvActionScript::PlayAndEndDelete("FullBurst", "ACTION", nullptr, nullptr)) {
            player->SetName("FullBurst");
            fullBurst = *player;
        }
        ++battle.UseFullBurstCnt;
        // In animation time from the full burst's start.
        const std::pair<float, std::function<void()>> timeline[] = {
            {0.0f, [&] { PrismBurstVoice(actors, 0, PcVoiceType::FullBurstCenter); }},
            {0.1f, [] { PrismBurstSe("se_btl_fullBurst_cutIn"); }},
            {1.4f, [] { PrismBurstSe("se_btl_fullBurst_atk"); }},
            {1.9f, [&] { PrismBurstVoice(actors, 1, PcVoiceType::FullBurstSide); }},
            {2.5f, [&] { PrismBurstVoice(actors, 2, PcVoiceType::FullBurstSide); }},
        };
        float elapsed = 0;
        // Entries must stand in ascending time, as elapsed only grows; one that is already due
        // plays at once. Three steps of a thirtieth of a second may add up to slightly less than
        // 0.1, and without the slack that cue would come a frame late.
        for (const auto& [at, play] : timeline) {
            while (elapsed + TimelineSlack < at) {
                co_await engine::NextFrame{};
                elapsed += TimeUtil::AnimationTimestep();
            }
            play();
        }
        while (fullBurst) co_await engine::NextFrame{};
    }
    // The callback is dropped before the chain is settled, so a late request cannot start another
    // burst that the price would leave out.
    m_NextPrismBurstStartAction = nullptr;
    m_BurstActors.clear();
    // Paid by bursts started, not by actors offered: two started out of three cost twice the
    // required amount.
    battle.SubPrism(TemporaryBattleData::REQUIRED_PRISM_FOR_BURST * static_cast<float>(m_BurstsStarted));
    PauseManager::ResumeForPrismBurstEnd();
    ReleaseHeldDeaths();
}
