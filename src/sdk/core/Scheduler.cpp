/*
 * Turns the static registration calls into job objects and steps them from one component's frame
 * update. The factories end in Add, which makes the component on first use and queues the job in
 * addWorkers_; Update moves the queue to workers_, steps the jobs and keeps those not yet done.
 * The two lists let an action register jobs during a pass without changing the one being walked.
 * Clear empties both lists and lets go of the component, so the next registration starts with a
 * new one.
 */
#include "sdk/core/Scheduler.h"

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Runtime.h"
#include "sdk/core/DelayFrameScheduler.h"
#include "sdk/core/Logger.h"
#include "sdk/core/TimeoutScheduler.h"

#include <mutex>
#include <stdexcept>
#include <utility>

namespace Tessera {

namespace {

engine::Ref<Scheduler>& Held() {
    static engine::Ref<Scheduler> instance;
    return instance;
}

std::mutex& SyncRoot() {
    static std::mutex syncRoot;
    return syncRoot;
}

}  // namespace

Scheduler::Handle Scheduler::DelaySeconds(float seconds, SchedulerAction action, bool isFollowTimeScale) {
    return Add(std::make_shared<TimeoutScheduler>(seconds, std::move(action), isFollowTimeScale));
}

Scheduler::Handle Scheduler::DelaySeconds(std::string name, float seconds, SchedulerAction action,
                                          bool isFollowTimeScale) {
    return Add(std::make_shared<TimeoutScheduler>(std::move(name), seconds, std::move(action), isFollowTimeScale));
}

Scheduler::Handle Scheduler::DelayMilliSeconds(int32_t milliSeconds, SchedulerAction action, bool isFollowTimeScale) {
    // The cast comes before the division to keep the fraction: 1500 ms becomes 1.5 s, where
    // integer division would give 1. Above 16,777,216 ms a float can't hold every whole
    // millisecond, so the delay may be rounded.
    return DelaySeconds(static_cast<float>(milliSeconds) / 1000, std::move(action), isFollowTimeScale);
}

Scheduler::Handle Scheduler::DelayMilliSeconds(std::string name, int32_t milliSeconds, SchedulerAction action,
                                               bool isFollowTimeScale) {
    return DelaySeconds(std::move(name), static_cast<float>(milliSeconds) / 1000, std::move(action), isFollowTimeScale);
}

Scheduler::Handle Scheduler::Schedule(float interval, SchedulerAction action, bool isFollowTimeScale) {
    return Add(std::make_shared<IntervalScheduler>(interval, std::move(action), isFollowTimeScale));
}

Scheduler::Handle Scheduler::Schedule(std::string name, float interval, SchedulerAction action, bool isFollowTimeScale) {
    return Add(std::make_shared<IntervalScheduler>(std::move(name), interval, std::move(action), isFollowTimeScale));
}

Scheduler::Handle Scheduler::Schedule(IntervalScheduler::TimeSpan interval, SchedulerAction action,
                                      bool isFollowTimeScale) {
    return Add(std::make_shared<IntervalScheduler>(interval, std::move(action), isFollowTimeScale));
}

Scheduler::Handle Scheduler::Schedule(std::string name, IntervalScheduler::TimeSpan interval, SchedulerAction action,
                                      bool isFollowTimeScale) {
    return Add(std::make_shared<IntervalScheduler>(std::move(name), interval, std::move(action), isFollowTimeScale));
}

Scheduler::Handle Scheduler::DelayFrame(SchedulerAction action) {
    return Add(std::make_shared<DelayFrameScheduler>(std::move(action)));
}

Scheduler::Handle Scheduler::DelayFrame(int32_t frameCount, SchedulerAction action) {
    return Add(std::make_shared<DelayFrameScheduler>(frameCount, std::move(action)));
}

Scheduler::Handle Scheduler::DelayFrame(std::string name, SchedulerAction action) {
    return Add(std::make_shared<DelayFrameScheduler>(std::move(name), std::move(action)));
}

Scheduler::Handle Scheduler::DelayFrame(std::string name, int32_t frameCount, SchedulerAction action) {
    return Add(std::make_shared<DelayFrameScheduler>(std::move(name), frameCount, std::move(action)));
}

void Scheduler::Clear() {
    Scheduler* scheduler = Held().Get();
    if (!scheduler) return;
    scheduler->workers_.clear();
    scheduler->addWorkers_.clear();
    // Tells an Update pass that is still on the stack to stop: its walking list is local, so
    // clearing the members alone would not end it.
    scheduler->cleared_ = true;
    scheduler->GetRuntime().Destroy(scheduler->GetObject());
    Held() = nullptr;
}

Scheduler& Scheduler::Instance() {
    if (Scheduler* scheduler = Held().Get()) return *scheduler;
    std::lock_guard lock(SyncRoot());
    // Tested again under the lock, since another caller may have made the component while this one
    // waited.
    if (Scheduler* scheduler = Held().Get()) return *scheduler;
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!runtime) throw std::logic_error("Scheduler needs a runtime");
    engine::Object& object = runtime->CreateObject("Scheduler");
    Scheduler& scheduler = object.AddComponent<Scheduler>();
    Held() = engine::Ref<Scheduler>(scheduler);
    runtime->DontDestroyOnLoad(object);
    return scheduler;
}

// The list and the returned handle share the job, so it runs even if the caller discards the
// handle. Throws std::logic_error through Instance when the component has yet to be made and no
// runtime is current.
Scheduler::Handle Scheduler::Add(std::shared_ptr<SchedulerBase> job) {
    Instance().addWorkers_.push_back(job);
    return job;
}

void Scheduler::Update() {
    const float delta = GetRuntime().DeltaTime();
    const float unscaled = GetRuntime().UnscaledDeltaTime();
    for (auto& job : addWorkers_) workers_.push_back(std::move(job));
    addWorkers_.clear();
    std::vector<std::shared_ptr<SchedulerBase>> walking;
    // The pass owns the jobs through this local list, so a job whose action calls Clear isn't
    // destroyed while it runs. Jobs that stay are pushed back in turn, which keeps them in
    // registration order.
    walking.swap(workers_);
    for (std::size_t i = 0; i < walking.size() && !cleared_; ++i) {
        bool done = false;
        try {
            done = walking[i]->Update(delta, unscaled);
        } catch (const std::exception& e) {
            // A failing exception callback: the job stays, the pass goes on.
            Logger::Get<Scheduler>()->Error(FormatArg(e), {});
        }
        if (!done && !cleared_) workers_.push_back(std::move(walking[i]));
    }
}

}  // namespace Tessera
