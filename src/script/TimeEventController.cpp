/*
 * Runs queued events in passes from a per-frame hook. A pass takes the due events out of
 * delayList_, sorts them into events_, plays each one, lets it cancel others and then clears it.
 * The taken_ mark stands for membership of the pass: code that removes an event from the pass has
 * to reset it, or a later request of that event would be purged from the queue without running.
 */
#include "script/TimeEventController.h"

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "script/DeleteCondition.h"
#include "script/TimeEvent.h"
#include "shell/TimeUtil.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

TimeEventController::TimeEventController(engine::Runtime& runtime) {
    // The hook keeps a plain pointer to this object, so the controller has to live as long as the
    // runtime can still call it.
    runtime.AddPhaseHook(engine::FramePhase::Update, [this] { Step(); });
}

TimeEventController* TimeEventController::getInstance() {
    engine::Runtime* runtime = engine::Runtime::Current();
    return runtime ? &runtime->Service<TimeEventController>() : nullptr;
}

void TimeEventController::Request(std::shared_ptr<TimeEvent> event) {
    if (!event) return;
    // With the clock at 3 and a delay of 0.5 the event is due at 3.5. Requesting an event that is
    // still queued moves its earlier entry too, since both entries share one object.
    event->playTime_ = animationTime_ + event->delayTime_;
    delayList_.push_back(std::move(event));
}

void TimeEventController::RequestCancel(const DeleteCondition& condition) {
    TimeEvent canceller;
    canceller.SetDeleteCondition(condition);
    std::erase_if(delayList_, [&](const auto& event) { return canceller.CheckDeleteEvent(*event); });
}

void TimeEventController::PauseObject(bool pause, const engine::Object* owner) {
    for (const auto& event : delayList_)
        if (event->Object() == owner) event->SetPause(pause);
}

void TimeEventController::ClearAll() {
    // Requesters may still hold these events and request them again, so the marks go before the
    // list does.
    for (const auto& event : events_) event->taken_ = false;
    events_.clear();
    delayList_.clear();
}

void TimeEventController::Step() {
    if (pause_) return;
    int passes = 0;
    for (EventList due = TakeDueEvents(); !due.empty(); due = TakeDueEvents()) {
        RunPass(std::move(due));
        // Breaking out skips the next TakeDueEvents, so events still due stay queued and unmarked
        // for the next frame.
        if (++passes < MaxPassesPerFrame) continue;
        engine::Log(engine::LogLevel::Warning, "TimeEventController: stopped after " +
                                                   std::to_string(MaxPassesPerFrame) + " passes in one frame");
        break;
    }
    // The clock moves after the passes, so an event requested by an action without delay can
    // already be due in the next pass of the same frame.
    animationTime_ += TimeUtil::AnimationTimestep();
}

TimeEventController::EventList TimeEventController::TakeDueEvents() {
    // A copy: a trigger may request or cancel events while the queue is walked.
    const EventList queued = delayList_;
    EventList due;
    // Plain pointers are enough here because queued shares ownership of the events until the
    // function returns.
    std::vector<const TimeEvent*> failed;
    for (const auto& event : queued) {
        if (event->taken_ || event->Orphaned()) continue;
        try {
            if (!IsDue(*event)) continue;
        } catch (const std::exception& e) {
            engine::Log(engine::LogLevel::Error, std::string("TimeEventController: trigger failed, event dropped: ") + e.what());
            failed.push_back(event.get());
            continue;
        }
        event->taken_ = true;  // an event requested twice is taken once
        due.push_back(event);
    }
    // Entries are picked by mark, not by position, since triggers may have changed the live queue
    // during the walk.
    std::erase_if(delayList_, [&](const auto& event) {
        return event->taken_ || event->Orphaned() ||
               std::find(failed.begin(), failed.end(), event.get()) != failed.end();
    });
    return due;
}

bool TimeEventController::IsDue(TimeEvent& event) {
    if (event.pause_ || animationTime_ < event.playTime_) return false;
    // The trigger is polled last, so it is not called while the event is paused or its time has
    // not come.
    return !event.trigger_ || event.trigger_();
}

void TimeEventController::RunPass(EventList due) {
    // Equal priorities keep their request order: A 100, B 200 and C 100 run as B, A, C.
    std::stable_sort(due.begin(), due.end(),
                     [](const auto& a, const auto& b) { return a->priority_ > b->priority_; });
    events_ = std::move(due);
    // By index: a play action may cancel later events of the pass or clear everything.
    for (std::size_t i = 0; i < events_.size(); ++i) {
        // Sharing ownership keeps the event alive for the steps below even if its action calls
        // ClearAll, which empties events_.
        const std::shared_ptr<TimeEvent> event = events_[i];
        event->taken_ = false;
        // Checked at its turn, so that an owner destroyed by an earlier event of the pass counts.
        if (event->Orphaned()) continue;
        Run(*event);
        // This has to come before Clear, which drops the conditions that CancelBy tests.
        if (event->isDeleteList()) CancelBy(*event, i + 1);
        event->Clear();
    }
    events_.clear();
}

void TimeEventController::Run(TimeEvent& event) {
    if (!event.play_) return;
    // Moved out first: the action may spend or re-request its own event.
    const TimeEvent::EventPlay play = std::move(event.play_);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    event.play_ = nullptr;
    try {
        play();
    } catch (const std::exception& e) {
        engine::Log(engine::LogLevel::Error, std::string("TimeEventController: event failed: ") + e.what());
    } catch (...) {
        engine::Log(engine::LogLevel::Error, "TimeEventController: event failed: unknown exception");
    }
}

void TimeEventController::CancelBy(const TimeEvent& canceller, std::size_t firstInPass) {
    const auto cancels = [&](const std::shared_ptr<TimeEvent>& event) {
        if (event.get() == &canceller || !canceller.CheckDeleteEvent(*event)) return false;
        event->taken_ = false;
        return true;
    };
    // The action may have cleared the pass meanwhile.
    const auto first = events_.begin() + static_cast<std::ptrdiff_t>(std::min(firstInPass, events_.size()));
    // Entries before first have had their turn and stay, which keeps the index in RunPass valid.
    events_.erase(std::remove_if(first, events_.end(), cancels), events_.end());
    std::erase_if(delayList_, cancels);
}
