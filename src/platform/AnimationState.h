#pragma once
// The animation state of a skeleton: tracks of playing animations, their mixing, and the notices of
// completed loops and keyed events.

#include "engine/Event.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct AnimationData;
struct EventKey;
class Skeleton;
class SkeletonData;

/// One animation set on a track. Time runs on past the end: a looping entry plays it again, another
/// holds its last pose.
class TrackEntry {
public:
    TrackEntry(const AnimationData& animation, int track, bool loop) : animation_(&animation), track_(track), loop_(loop) {}

    const AnimationData& Animation() const { return *animation_; }
    const std::string& AnimationName() const;
    int TrackIndex() const { return track_; }
    /// Seconds since the entry was set, as Update advanced them.
    float Time() const { return time_; }
    /// Keys between the last applied time and the new one still count at the next Apply.
    void SetTime(float seconds) { time_ = seconds; }
    /// The animation's length in seconds.
    float EndTime() const;
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    /// Seconds over which this entry blends in the bone poses of the one it replaced.
    float MixDuration() const { return mixDuration_; }
    float MixTime() const { return mixTime_; }
    /// The replaced entry while the mix lasts; nullptr after it (or without one).
    const TrackEntry* MixingFrom() const { return mixingFrom_.get(); }

private:
    friend class AnimationState;

    const AnimationData* animation_;
    int track_;
    bool loop_;
    float time_ = 0;
    float lastTime_ = -1;  // the time of the last Apply; below 0 before the first
    std::shared_ptr<TrackEntry> mixingFrom_;
    float mixTime_ = 0;
    float mixDuration_ = 0;
};

/// Tracks are applied in index order, a later one over an earlier one where both key a value. Apply
/// poses the bones from the setup pose, and the attachments and draw order from the setup ones, by
/// the current entries' keys; slot colours change only where an entry keys them. A replaced entry
/// with a mix time above 0 blends its bone poses into the new entry's over that time (rotations the
/// short way round); attachments, colours, draw order and events come from the new entry at once.
/// Notices are raised at the end of Apply, for each track in order: keyed events in time order and
/// "complete" (a non-looping entry once, when it reaches its end; a looping one at every loop end),
/// events before a loop end first, then the end, then the events after it.
class AnimationState {
public:
    using CompleteEvent = engine::Event<TrackEntry&>;
    using KeyEvent = engine::Event<TrackEntry&, const EventKey&>;

    /// Tracks above this index are refused.
    static constexpr int MaxTrack = 63;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const SkeletonData& Data() const { return *data_; }

    /// Replaces the track's entry by the named animation from its start. nullptr, logged, and the
    /// track left as it was, when the data has no such animation or the track is out of range.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    /// The track's entry; nullptr when it has none.
    std::shared_ptr<TrackEntry> Current(int track) const;
    /// Empties every track.
    void ClearTracks();

    /// Advances every entry (and running mix) by the seconds; negative or non-finite ones count as 0.
    void Update(float seconds);
    /// Poses the skeleton (one of the same data) and raises the notices.
    void Apply(Skeleton& skeleton);

    CompleteEvent& Complete() { return complete_; }
    KeyEvent& Event() { return event_; }

private:
    struct Notice;
    struct BonePose;

    void ApplyBones(Skeleton& skeleton, const TrackEntry& entry);
    void CollectNotices(const std::shared_ptr<TrackEntry>& entry);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<std::shared_ptr<TrackEntry>> tracks_;
    CompleteEvent complete_;
    KeyEvent event_;
    // Kept between applies for their storage.
    std::vector<Notice> notices_;
    std::vector<BonePose> before_;
    std::vector<BonePose> from_;
};

}  // namespace platform
