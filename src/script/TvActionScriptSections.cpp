// The section runner of the action-script player: building a section's lines and walking them.
#include "script/TvActionScript.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/ActionScriptCommandSet.h"
#include "script/CharacterBodySkeleton.h"
#include "script/DeleteCondition.h"
#include "script/GameEventTag.h"
#include "script/TimeEventController.h"
#include "script/TimeSequenceData.h"

#include <utility>

namespace {

std::string Bracketed(const std::string& tag) { return "[" + tag + "]"; }

}  // namespace

void TvActionScript::Update() {
    ActionUpdate();
    m_TweenSet = false;
}

bool TvActionScript::InStartSection() const { return m_actionName_ == SetupAction || m_actionName_ == EncountAction; }

void TvActionScript::LoadSetup() {
    if (auto* boss = GetComponent<BossCommandSet>()) ConectBossAction(*boss);
    if (auto* tutorial = GetComponent<TutorialCommandSet>()) ConectTutorialAction(*tutorial);
    StartTime = Clock();
    const auto setup = m_Actions_->find(Bracketed(std::string(SetupAction)));
    if (setup == m_Actions_->end()) return;
    // Set before the walk because Register reads it, through InStartSection, to file the created
    // objects as start objects.
    m_actionName_ = SetupAction;
    BuildLines(setup->second, false);
    ActionUpdate();
}

// Replaces the running section with the tag's and walks it at once. Coming from setup it keeps the
// registered objects, found objects and sub-players; otherwise it drops them and destroys the
// effects marked for deletion. An unknown tag leaves no lines, which counts as ended.
void TvActionScript::LoadAction(const std::string& tag) {
    DefalutLoadActionPos = GetObject().LocalPosition();
    // Read first, as m_actionName_ is overwritten below; CancelSequence needs the old name as
    // well.
    const bool fromSetup = m_actionName_ == SetupAction;
    CancelSequence();
    if (!fromSetup) {
        m_ObjectDict_.clear();
        m_SubActionScriptList_.clear();
        m_ObjectFindDict_.clear();
        for (const auto& ref : std::exchange(m_DeleteEffectList_, {}))
            if (engine::Object* object = ref.Get()) GetRuntime().Destroy(*object);
        if (auto* body = GetComponent<CharacterBodySkeleton>()) body->SetMotionSpeed(1);
    }
    m_End_ = false;
    m_actionName_ = tag;
    m_LastAttackPerformance_ = 0;
    m_AttackPerformanceCount = 0;
    if (BossCommandSet* boss = m_BossActioinScript_.Get()) {
        boss->BossAtkCountMax = 0;
        boss->BossAtkCount = 0;
    }
    m_PerformanceCritical = false;
    const auto section = m_Actions_->find(Bracketed(tag));
    if (section != m_Actions_->end()) {
        BuildLines(section->second, true);
    } else if (!m_Actions_->empty()) {
        // A missing script was logged by the line cache already.
        engine::Log(engine::LogLevel::Error,
                    "action script " + m_resourceName_ + ": no section " + Bracketed(tag) + ", it has ended");
    }
    m_NoTargetEffect = false;
    StartTime = Clock();
    ActionUpdate();
}

// Ids count from 0, so they match positions only if m_SequenceData_ starts empty, as
// CancelSequence leaves it. With the second of four lines refused, the others get 0, 1 and 2.
void TvActionScript::BuildLines(const TvActionScriptResource::Section& lines, bool countAttacks) {
    BossCommandSet* boss = m_BossActioinScript_.Get();
    m_SequenceData_.reserve(m_SequenceData_.size() + lines.size());
    int32_t id = 0;
    for (const auto& fields : lines) {
        // Ids stay dense over refused lines: a wait line waits for exactly the lines before it.
        auto built = TimeSequenceData::Create(id, fields);
        if (!built) {
            engine::Log(engine::LogLevel::Error,
                        "action script " + m_resourceName_ + " " + Bracketed(m_actionName_) + ": " + built.Error());
            continue;
        }
        ++id;
        const Line line = std::make_shared<TimeSequenceData>(std::move(built).Value());
        // This and the next two calls run before push_back, so m_SequenceData_ holds just the
        // earlier lines while they work.
        SetEventData(line);
        setWaitTagEndData(*line);
        setWaitData(*line);
        m_SequenceData_.push_back(line);
        if (!countAttacks) continue;
        const std::string& word = line->CommandName();
        if (word == "atk" || (word == "hit" && line->MainParam0() == "damage_performance")) ++m_LastAttackPerformance_;
        if (word == "boss_atk_dmg" && boss) ++boss->BossAtkCountMax;
    }
}

void TvActionScript::DropLines() {
    // An event still queued keeps its line; the line lets go of the event, so neither keeps the other.
    for (const Line& line : m_SequenceData_) line->SetEvent(nullptr);
    m_SequenceData_.clear();
    // Both counters describe the list just emptied; a stale firstOpen_ would make the next walk
    // skip lines.
    endedLines_ = 0;
    firstOpen_ = 0;
}

// Cancels queued events by this player's tag, TagActionScript plus m_SystemIndex_. Events queued
// by the setup section are left in the queue, though their lines are dropped here.
void TvActionScript::CancelSequence() {
    if (m_actionName_ != SetupAction)
        if (TimeEventController* scheduler = TimeEventController::getInstance())
            scheduler->RequestCancel(DeleteCondition(
                static_cast<GameEventTag>(static_cast<uint32_t>(GameEventTag::TagActionScript) + m_SystemIndex_)));
    DropLines();
    m_LineEffect_.Clear();
    m_HitFollow = false;
}

void TvActionScript::ActionUpdate() {
    float elapsed = Clock() - StartTime;
    const auto gone = [](const auto& entry) { return entry.second.Destroyed(); };
    for (Registry* registry : {&m_ObjectDict_, &m_ObjectFindDict_})
        for (auto entry = registry->begin(); entry != registry->end();)
            entry = gone(*entry) ? registry->erase(entry) : std::next(entry);
    std::erase_if(m_SubActionScriptList_, [](const auto& ref) { return ref.Destroyed(); });

    // By index: a command set's callback may reach the player while it walks.
    while (firstOpen_ < m_SequenceData_.size() && m_SequenceData_[firstOpen_]->IsEnd()) ++firstOpen_;
    for (std::size_t i = firstOpen_; i < m_SequenceData_.size(); ++i) {
        // The copied pointer keeps the line alive if Exec leads to DropLines.
        const Line line = m_SequenceData_[i];
        if (line->IsEnd()) continue;
        // Later lines wait behind this one even when their own time is smaller.
        if (elapsed < line->Time()) break;
        // A line that has not ended is executed again on each walk that reaches it.
        line->Exec();
        if (line->IsEnd()) ++endedLines_;
        if (!line->IsWait()) {
            line->Play();
            continue;
        }
        if (endedLines_ != static_cast<std::size_t>(line->ID())) break;
        if (!line->IsWaitEnd()) break;
        ++endedLines_;
        line->Play();
        // Later times count from the end of the wait: a line at 0.5 behind a wait that ends at 2.0
        // is due at 2.5.
        StartTime = Clock();
        elapsed = 0;
    }

    if (endDeleteDone_) return;
    const bool ended = m_actionName_ != SetupAction && IsEndActionAndAllSubScript();
    if (ended && m_MotionEndDelete_) {
        // Raised before the callback, so neither a walk started from within onEnd nor one made
        // before the object is gone ends the player twice.
        endDeleteDone_ = true;
        if (Action onEnd = std::exchange(OnEndFunc, nullptr)) onEnd();
        GetRuntime().Destroy(GetObject());
    }
    if (ended) m_actionName_.clear();
}

// An empty section is ended from the start, since 0 >= 0; m_End_ ends one whose lines are still
// open.
bool TvActionScript::IsEnd() const { return m_End_ || endedLines_ >= m_SequenceData_.size(); }

// Asks sub-players recursively; one that was destroyed, or whose object has no player, does not
// hold up the end.
bool TvActionScript::IsEndActionAndAllSubScript() const {
    if (!IsEnd()) return false;
    for (const auto& ref : m_SubActionScriptList_) {
        const engine::Object* object = ref.Get();
        if (!object) continue;
        const auto* player = object->GetComponent<TvActionScript>();
        if (player && !player->IsEndActionAndAllSubScript()) return false;
    }
    return true;
}
