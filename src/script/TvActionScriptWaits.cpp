// The action-script player's wait lines: the conditions that "wait" and "wait_cancel" lines hold
// their section on.
#include "script/TvActionScript.h"

#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/TweenRunner.h"
#include "platform/SplineMove.h"
#include "script/ActionScriptCommandSet.h"
#include "script/BattleEnemyPort.h"
#include "script/BattleFieldPort.h"
#include "script/BattlePartyPort.h"
#include "script/CharacterBodySkeleton.h"
#include "script/TimeSequenceData.h"
#include "ui/FadeManager.h"
#include "ui/extensions/FloatExtentions.h"

#include <string_view>
#include <utility>

namespace {

constexpr float AnimatorEndTime = 0.99f;

/// The condition asks through a weak handle: a player that is gone holds nothing.
template <typename Test>
TimeSequenceData::WaitTrigger Asking(TvActionScript& player, Test test) {
    // Mutable, because a test may keep state between asks, as the start time of a "time" wait
    // does. The player is looked up anew at every ask, and the test runs only while it is alive.
    return [player = engine::Ref<TvActionScript>(player), test = std::move(test)]() mutable {
        TvActionScript* alive = player.Get();
        return !alive || test(*alive);
    };
}

/// The seconds of a wait line's p1; a text that is no number is logged with the line and counts as 0.
float WaitSeconds(const TvActionScript& player, const TimeSequenceData& line) {
    if (const auto seconds = FloatExtentions::TryParseF(line.MainParam1())) return *seconds;
    std::string text;
    for (const std::string& field : line.Data()) text += (text.empty() ? "" : " ") + field;
    // The caller binds the result once, so a bad text is logged when the line is set up, not at
    // each ask. With the 0 that follows, a "time" wait is met at its first ask.
    engine::Log(engine::LogLevel::Error, "action script " + player.ResourceName() + " " + player.CurrentAction() +
                                             ": wait time \"" + line.MainParam1() + "\" is no number, 0 taken: " + text);
    return 0;
}

// Asks the first component found, in the order skeleton, body, animator. A subject with none of
// them answers false, so its wait holds for as long as the subject can be found.
bool MotionEnded(const engine::Object& subject, bool force) {
    // A skeleton that has IsPlayNextMotion set counts as ended even before its motion is over;
    // force ignores that flag and insists on the real end.
    if (const auto* skeleton = subject.GetComponent<CharacterBodySkeleton>())
        return (!force && skeleton->IsPlayNextMotion) || skeleton->IsMotionEnd();
    if (const auto* body = subject.GetComponent<CharacterBodyBehaviour>()) return body->IsMotionEnd();
    // The comparison is strict and stops short of 1: a normalized time of 0.995 ends the wait,
    // 0.99 itself does not.
    if (const auto* animator = subject.GetComponent<engine::Animator>())
        return animator->GetCurrentAnimatorStateInfo(0).normalizedTime > AnimatorEndTime;
    return false;
}

// Party members ask the party port and bosses the enemy port. Any other subject has no buff to
// wait for and counts as ended.
bool BuffEnded(const engine::Object& subject) {
    if (GetBattlePartyPort().IsPartyMember(subject)) return !GetBattlePartyPort().IsBuffEffectActive(subject);
    if (GetBattleEnemyPort().IsBoss(subject)) return !GetBattleEnemyPort().IsBuffEffectActive(subject);
    return true;
}

// A scene without a "BossGroup" object has no encounter to wait for, so the wait is met at once.
// With the group there, a boss that is not available yet keeps the wait, and so does one that has
// not started.
bool BossEncountered(const engine::Runtime& runtime) {
    if (!runtime.Find("BossGroup")) return true;
    const engine::Object* boss = GetBattleEnemyPort().GetBossMain();
    return boss && GetBattleEnemyPort().IsStart(*boss);
}

/// A wait on the line's subject: a subject that is missing ends it.
template <typename Test>
TimeSequenceData::WaitTrigger OnSubject(TvActionScript& player, const TimeSequenceData& line, Test test) {
    // The name is kept rather than the object, and looked up at every ask, so a subject that
    // leaves the dictionary during the wait releases it.
    return Asking(player, [name = line.ObjectName(), test = std::move(test)](TvActionScript& alive) mutable {
        const engine::Object* subject = alive.GetObjInDict(name);
        return !subject || test(alive, *subject);
    });
}

}  // namespace

// Turns the line's p0 into a condition and hands it to the line as its trigger; a trigger answers
// true once the section may go on. Values taken from the line are copied into the condition here,
// while objects and ports are asked each time.
void TvActionScript::setWaitData(TimeSequenceData& line) {
    if (line.CommandName() != "wait") return;
    const std::string& kind = line.MainParam0();
    TimeSequenceData::WaitTrigger trigger;
    if (kind == "jump") {
        trigger = Asking(*this, [](TvActionScript& player) {
            return !GetBattleFieldPort().HasJumpMove(*player.GetObjInDict("self"));
        });
    } else if (kind == "motion_end") {
        trigger = OnSubject(*this, line, [force = line.MainParam1() == "force"](TvActionScript&, const engine::Object& subject) {
            return MotionEnded(subject, force);
        });
    } else if (kind == "time") {
        // The count starts at the first ask, not when the line is set up; a negative start means
        // not started. With 1.5 seconds and a first ask at clock 10, the asks answer false until
        // the clock reaches 11.5. Start then goes back to -1, so that the same line can count
        // afresh if it is asked again.
        trigger = Asking(*this, [seconds = WaitSeconds(*this, line), start = -1.0f](TvActionScript& player) mutable {
            if (start < 0) start = player.Clock();
            if (player.Clock() < start + seconds) return false;
            start = -1;
            return true;
        });
    } else if (kind == "movie") {
        trigger = Asking(*this, [](TvActionScript& player) { return !player.IsMovie; });
    } else if (kind == "fade") {
        trigger = Asking(*this, [](TvActionScript&) {
            const FadeManager* fade = FadeManager::Instance();
            return !fade || !fade->IsActive();
        });
    } else if (kind == "tween") {
        // SetEventData raises m_TweenSet when it binds a tween line. While the flag stands the
        // wait holds, even if the runner has nothing on the subject yet; only after that does the
        // runner decide.
        trigger = Asking(*this, [name = line.ObjectName()](TvActionScript& player) {
            if (player.m_TweenSet) return false;
            const engine::Object* subject = player.GetObjInDict(name);
            return !subject || !player.GetRuntime().Tweens().IsTweening(*subject);
        });
    } else if (kind == "file") {
        // Here p1 names an object that carries a script player of its own. If the object or its
        // player is missing, there is nothing to wait for.
        trigger = Asking(*this, [name = line.MainParam1()](TvActionScript& player) {
            const engine::Object* file = player.GetObjInDict(name);
            const auto* other = file ? file->GetComponent<TvActionScript>() : nullptr;
            return !other || other->IsEnd();
        });
    } else if (kind == "path_move") {
        // The move counts as running for as long as its component is on the subject; the
        // component's removal ends the wait.
        trigger = OnSubject(*this, line, [](TvActionScript&, const engine::Object& subject) {
            return !subject.GetComponent<platform::SplineMove>();
        });
    } else if (kind == "buff") {
        trigger = OnSubject(*this, line, [](TvActionScript&, const engine::Object& subject) { return BuffEnded(subject); });
    } else if (kind == "mode_change") {
        // Only a boss can hold this wait; any other subject ends it at once.
        trigger = OnSubject(*this, line, [](TvActionScript&, const engine::Object& subject) {
            return !GetBattleEnemyPort().IsBoss(subject) || GetBattleEnemyPort().IsNextMode(subject);
        });
    } else if (kind == "tutorial") {
        trigger = Asking(*this, [](TvActionScript& player) {
            const TutorialCommandSet* tutorial = player.TutorialActionScript();
            return !tutorial || !tutorial->TutorialWait;
        });
    } else if (kind == "boss_encount") {
        trigger = Asking(*this, [](TvActionScript& player) { return BossEncountered(player.GetRuntime()); });
    } else if (kind == "tutorial_prism") {
        trigger = Asking(*this, [](TvActionScript&) { return !GetBattleFieldPort().HasBattleTutorialLock(); });
    }
    // A kind that matches no branch leaves the trigger empty, and the line is then not touched.
    if (trigger) line.SetTrigger(std::move(trigger));
}

// Sets up the "boss_damage" window: for p1 seconds the boss can be cancelled out of its action. A
// cancel ends the whole player; a window that runs out goes to ModeChangeInValid and meets the
// wait. p2 and p3 name the script and section of an optional companion.
void TvActionScript::setWaitTagEndData(TimeSequenceData& line) {
    if (line.CommandName() != "wait_cancel" || line.MainParam0() != "boss_damage") return;
    // State of one window, kept inside the trigger between asks. The companion is held weakly, so
    // one that has already gone is simply not destroyed again.
    struct Window {
        float seconds;
        std::string script;
        std::string section;
        float start = -1;
        engine::Ref<engine::Object> companion;

        void DestroyCompanion(engine::Runtime& runtime) {
            if (engine::Object* object = companion.Get()) runtime.Destroy(*object);
        }
    };
    Window window{WaitSeconds(*this, line), line.MainParam2(), line.MainParam3(), -1, nullptr};
    line.SetTrigger(OnSubject(*this, line, [window = std::move(window)](TvActionScript& player, const engine::Object&) mutable {
        engine::Object& boss = player.GetObject();
        BattleEnemyPort& enemies = GetBattleEnemyPort();
        if (!enemies.IsBoss(boss)) return false;
        // Asked before the time is checked, so a cancel seen in the same ask as the window's end
        // wins. The answer stays false because the player is ended instead of moving on to its
        // next line.
        if (enemies.IsActionCancel(boss)) {
            player.m_End_ = true;
            if (!enemies.HasBossActionCancelEffect(boss)) enemies.AddBossActionCancelEffect(boss);
            window.DestroyCompanion(player.GetRuntime());
            return false;
        }
        // Runs once, at the first ask that gets this far, so the companion is created a single
        // time and the window counts from that clock value.
        if (window.start < 0) {
            window.start = player.Clock();
            // The companion plays beside the window; the section does not wait for it.
            if (!window.script.empty() && !window.section.empty())
                if (engine::Object* companion = CreatePlayObject(window.script, window.section, nullptr, &boss)) {
                    companion->SetName(window.script);
                    window.companion = companion;
                }
        }
        if (player.Clock() < window.start + window.seconds) return false;
        enemies.ModeChangeInValid(boss);
        window.DestroyCompanion(player.GetRuntime());
        return true;
    }));
}
