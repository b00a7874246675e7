#pragma once
// Base of the battle actors and timed effects: step routines in groups under tags, stepped by the
// behaviour itself once a frame, with waits on the animation clock and child routines.

#include "engine/Component.h"
#include "engine/Routine.h"
#include "script/PlayEnumeratorGroup.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// A routine suspends by awaiting what Wait or StartChildEnumerator answer:
///
///     engine::Routine Blink() {
///         for (;;) { Flash(); co_await Wait(0.5f); }
///     }
///     StartRootEnumerator(Blink(), "blink");
///
/// Each frame step (the per-frame step, so not while disabled) first lets the queued groups join,
/// steps the top entry of every running group once, drops the empty groups and then calls TvUpdate.
/// The routines belong to the behaviour and are destroyed with it. Main thread only.
class TvBehaviour : public engine::Component {
public:
    using Func = std::function<void(float)>;

    /// Queues a group of the one routine; its first step is at the next frame step, after the
    /// groups that were already running.
    void StartRootEnumerator(engine::Routine routine, std::string tag);
    /// The same, with the same timing.
    void StartRootEnumeratorImmediately(engine::Routine routine, std::string tag);
    /// During a group step, puts the routine on top of the group being stepped, so that the caller,
    /// which awaits the answer, goes on at the step after the child has finished. Ignored otherwise.
    [[nodiscard]] engine::NextFrame StartChildEnumerator(engine::Routine routine, std::string tag);
    /// A running or queued group has exactly this tag.
    bool IsExistsEnumerator(std::string_view tag) const;
    /// Removes every running group of the tag at once; queued groups stay. Removed groups that the
    /// frame step in progress has not reached yet are still stepped once.
    void RemoveEnumeratorGroup(std::string_view tag);
    /// Drops every running and queued group: from a routine at the end of the frame step (after
    /// TvUpdate), otherwise at once.
    void RemoveAllEnumerator();
    /// During a group step, suspends the caller, which awaits the answer, for seconds divided by the
    /// animation time scale, counted down by the animation step; it goes on at the frame step after the
    /// count-down has ended (a wait of 0 two steps later). Ignored otherwise.
    [[nodiscard]] engine::NextFrame Wait(float seconds);
    /// The same, calling the callback with the remaining time at each step of the count-down.
    template <engine::Borrowing Callback>
        requires std::is_invocable_v<const Callback&, float>
    [[nodiscard]] engine::NextFrame Wait(float seconds, Callback callback) {
        return CountDown(seconds, callback);
    }

protected:
    /// Once, before the first frame step.
    virtual void TvStart() = 0;
    /// Each frame step, after the groups.
    virtual void TvUpdate() = 0;
    /// Once, when destroyed, before the groups are dropped.
    virtual void TvDestroy() = 0;

    void Start() final;
    void Update() final;
    void OnDestroy() final;

private:
    engine::NextFrame CountDown(float seconds, Func callback);

    using GroupList = std::vector<std::shared_ptr<PlayEnumeratorGroup>>;

    void Queue(engine::Routine routine, std::string tag);
    void DropAllGroups();

    GroupList m_groupList_;
    GroupList m_Next_;
    PlayEnumeratorGroup* m_currentGroup_ = nullptr;
    bool m_EndRemoveAll_ = false;
    GroupList stepping_;  // the running list as the frame step in progress found it
    bool badScaleLogged_ = false;
};
