/*
 * Plays keyed animations on a skeleton: SetAnimation puts an entry on a track, Update moves its
 * clock, and Apply turns the clocks into a pose and into notices. Update touches no skeleton, and
 * Apply advances no clock; it only records in lastTime_ how far notices have been collected. Each
 * Apply starts from the setup pose and lays the tracks over it in index order, so of what the
 * timelines set, only slot colours can carry over from the frame before. A replaced entry may stay
 * attached as mixingFrom_, which feeds the bone blending until the mix runs out.
 */
#include "platform/AnimationState.h"

#include "engine/Log.h"
#include "platform/Skeleton.h"
#include "platform/SkeletonData.h"

#include <fmt/format.h>

#include <algorithm>
#include <cassert>
#include <cmath>

namespace platform {
namespace {

// A tiny looping animation under a long frame must not flood the frame with notices.
constexpr int MaxLoopEndsPerApply = 1000;

/// The values at the time; false before the first key.
bool ValueAt(const std::vector<ValueKey>& keys, float time, std::array<float, 4>& values) {
    if (keys.empty() || time < keys.front().time) return false;
    const auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const ValueKey& key) { return t < key.time; });
    const ValueKey& key = *std::prev(next);
    if (next == keys.end() || key.stepped) {
        values = key.values;
        return true;
    }
    // The next key is strictly later than this one, so the divisor is above 0. With keys at 1 and
    // 3 holding 10 and 20, time 1.5 gives progress 0.25 and the value 12.5.
    const float progress = (time - key.time) / (next->time - key.time);
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = key.values[i] + (next->values[i] - key.values[i]) * progress;
    return true;
}

/// The last key at or before the time; nullptr before the first.
template <typename Key>
const Key* KeyAt(const std::vector<Key>& keys, float time) {
    const auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& key) { return t < key.time; });
    return next == keys.begin() ? nullptr : &*std::prev(next);
}

/// Where in its animation the entry is: the time within the loop, or held at the end.
float AnimationTime(const TrackEntry& entry) {
    const float duration = entry.EndTime();
    if (entry.Loop() && duration > 0) return std::fmod(entry.Time(), duration);
    return std::min(entry.Time(), duration);
}

// Computes from the setup value, not from the bone's current one, so a later track replaces an
// earlier one for a keyed property instead of adding to it. A bone without a key in force keeps
// what it had.
void ApplyBoneTimelines(Skeleton& skeleton, const AnimationData& animation, float time) {
    std::array<float, 4> values{};
    for (const BoneTimeline& timeline : animation.bones) {
        if (!ValueAt(timeline.keys, time, values)) continue;
        Bone& bone = skeleton.Bones()[timeline.bone];
        const BoneData& setup = bone.Data();
        switch (timeline.property) {
        case BoneProperty::Rotate: bone.rotation = setup.rotation + values[0]; break;
        case BoneProperty::Translate:
            bone.x = setup.x + values[0];
            bone.y = setup.y + values[1];
            break;
        case BoneProperty::Scale:
            bone.scaleX = setup.scaleX * values[0];
            bone.scaleY = setup.scaleY * values[1];
            break;
        }
    }
}

void ApplySlotTimelines(Skeleton& skeleton, const AnimationData& animation, float time) {
    std::array<float, 4> values{};
    for (const SlotTimelines& timelines : animation.slots) {
        Slot& slot = skeleton.Slots()[timelines.slot];
        if (const AttachmentKey* key = KeyAt(timelines.attachment, time)) slot.SetAttachment(key->attachment);
        if (ValueAt(timelines.color, time, values)) slot.color = {values[0], values[1], values[2], values[3]};
    }
    if (const DrawOrderKey* key = KeyAt(animation.drawOrder, time)) {
        if (key->order.empty()) skeleton.SetDrawOrderToSetup();
        else skeleton.SetDrawOrder(key->order);
    }
}

}  // namespace

// Shares the entry, so that it outlives a handler that replaces it or clears the tracks before its
// notice is raised. The key points into the animation's own event list.
struct AnimationState::Notice {
    std::shared_ptr<TrackEntry> entry;
    const EventKey* key;  // nullptr: the entry completed
};

struct AnimationState::BonePose {
    float x, y, rotation, scaleX, scaleY;

    static BonePose Of(const Bone& bone) { return {bone.x, bone.y, bone.rotation, bone.scaleX, bone.scaleY}; }
    void To(Bone& bone) const {
        bone.x = x, bone.y = y, bone.rotation = rotation, bone.scaleX = scaleX, bone.scaleY = scaleY;
    }
};

const std::string& TrackEntry::AnimationName() const { return animation_->name; }

float TrackEntry::EndTime() const { return animation_->duration; }

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

AnimationState::~AnimationState() = default;

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    const AnimationData* animation = data_->FindAnimation(name);
    if (!animation || track < 0 || track > MaxTrack) {
        engine::Log(engine::LogLevel::Warning,
                    animation ? fmt::format("skeleton '{}': no track {} (0 to {})", data_->Name(), track, MaxTrack)
                              : fmt::format("skeleton '{}': no animation '{}'", data_->Name(), name));
        return nullptr;
    }
    // Skipped tracks become empty pointers, which is why the walks over the tracks test for null.
    if (static_cast<int>(tracks_.size()) <= track) tracks_.resize(track + 1);
    auto entry = std::make_shared<TrackEntry>(*animation, track, loop);
    if (const std::shared_ptr<TrackEntry>& replaced = tracks_[track]) {
        entry->mixDuration_ = data_->MixTime(replaced->AnimationName(), animation->name);
        // A mix time of 0 leaves mixingFrom_ empty, so ApplyBones does not divide by a zero mix
        // duration.
        if (entry->mixDuration_ > 0) {
            entry->mixingFrom_ = replaced;
            replaced->mixingFrom_.reset();  // one mix at a time: the pose it blends from is its own
        }
    }
    tracks_[track] = entry;
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::Current(int track) const {
    return track >= 0 && track < static_cast<int>(tracks_.size()) ? tracks_[track] : nullptr;
}

void AnimationState::ClearTracks() { tracks_.clear(); }

void AnimationState::Update(float seconds) {
    // Written as a negated comparison so that NaN, too, counts as 0.
    if (!(seconds > 0) || !std::isfinite(seconds)) seconds = 0;
    for (const std::shared_ptr<TrackEntry>& entry : tracks_) {
        if (!entry) continue;
        entry->time_ += seconds;
        if (!entry->mixingFrom_) continue;
        // The replaced entry's clock runs on so that its motion does not freeze while it fades.
        entry->mixingFrom_->time_ += seconds;
        entry->mixTime_ += seconds;
        if (entry->mixTime_ >= entry->mixDuration_) entry->mixingFrom_.reset();
    }
}

void AnimationState::Apply(Skeleton& skeleton) {
    assert(&skeleton.Data() == data_.get() && "AnimationState::Apply: a skeleton of other data");
    // Timelines address bones and slots by index, so a skeleton of other data is refused even
    // where assertions are compiled out.
    if (&skeleton.Data() != data_.get()) return;
    skeleton.SetBonesToSetupPose();
    for (Slot& slot : skeleton.Slots()) slot.SetAttachmentToSetup();
    skeleton.SetDrawOrderToSetup();
    notices_.clear();
    for (const std::shared_ptr<TrackEntry>& entry : tracks_) {
        if (!entry) continue;
        ApplyBones(skeleton, *entry);
        ApplySlotTimelines(skeleton, *entry->animation_, AnimationTime(*entry));
        CollectNotices(entry);
        entry->lastTime_ = entry->time_;
    }
    // Handlers may set animations: they run once the tracks are no longer walked.
    std::vector<Notice> notices;
    // Taken out of notices_ first, so that an Apply called from a handler cannot change the list
    // being walked; the emptied storage is handed back afterwards.
    notices.swap(notices_);
    for (const Notice& notice : notices) {
        if (notice.key) event_.Raise(*notice.entry, *notice.key);
        else complete_.Raise(*notice.entry);
    }
    notices.clear();
    if (notices_.empty()) notices_.swap(notices);
}

// Blends in three passes: the old animation is posed over what earlier tracks left and saved, the
// bones are put back, and the new animation is posed from that same base. Both sides therefore
// agree on bones neither one keys, and a bone only the old one keys eases back to the base.
void AnimationState::ApplyBones(Skeleton& skeleton, const TrackEntry& entry) {
    const TrackEntry* from = entry.mixingFrom_.get();
    if (!from) {
        ApplyBoneTimelines(skeleton, *entry.animation_, AnimationTime(entry));
        return;
    }
    std::vector<Bone>& bones = skeleton.Bones();
    before_.clear();
    for (const Bone& bone : bones) before_.push_back(BonePose::Of(bone));
    ApplyBoneTimelines(skeleton, *from->animation_, AnimationTime(*from));
    from_.clear();
    for (std::size_t i = 0; i < bones.size(); ++i) {
        from_.push_back(BonePose::Of(bones[i]));
        before_[i].To(bones[i]);
    }
    ApplyBoneTimelines(skeleton, *entry.animation_, AnimationTime(entry));
    const float alpha = std::clamp(entry.mixTime_ / entry.mixDuration_, 0.0f, 1.0f);
    for (std::size_t i = 0; i < bones.size(); ++i) {
        Bone& bone = bones[i];
        const BonePose& old = from_[i];
        // Brings the turn into -180 to 180 degrees. From 350 to 10 the difference of -340 becomes
        // 20, so halfway the bone stands at 360 rather than at 180.
        const float turn = std::remainder(bone.rotation - old.rotation, 360.0f);
        bone.rotation = old.rotation + turn * alpha;
        bone.x = old.x + (bone.x - old.x) * alpha;
        bone.y = old.y + (bone.y - old.y) * alpha;
        bone.scaleX = old.scaleX + (bone.scaleX - old.scaleX) * alpha;
        bone.scaleY = old.scaleY + (bone.scaleY - old.scaleY) * alpha;
    }
}

void AnimationState::CollectNotices(const std::shared_ptr<TrackEntry>& entry) {
    const AnimationData& animation = *entry->animation_;
    const float duration = animation.duration;
    const float last = entry->lastTime_, now = entry->time_;
    if (now < last) return;  // set back: nothing was passed
    // Keys after `after` up to and including `upTo`; a negative `after` takes keys at 0 too.
    const auto events = [&](double after, double upTo) {
        for (const EventKey& key : animation.events)
            if (key.time > after && key.time <= upTo) notices_.push_back({entry, &key});
    };
    if (!entry->loop_ || duration <= 0) {
        events(last, std::min(now, duration));
        // Testing the last time against the duration makes the end count once. An animation of
        // length 0 completes at its first Apply, where the last time is still -1.
        if (now >= duration && last < duration) notices_.push_back({entry, nullptr});
        return;
    }
    // With a duration of 2, going from 1.5 to 4.5 gives loops 0 and 2: keys after 1.5 up to 2, an
    // end, all keys from 0 to 2, another end, then keys up to 0.5.
    const double lastLoop = last < 0 ? 0 : std::floor(static_cast<double>(last) / duration);
    const double nowLoop = std::floor(static_cast<double>(now) / duration);
    double after = last < 0 ? -1 : last - lastLoop * duration;
    // Past the cap the remaining whole loops are skipped, but the keys of the loop now playing are
    // still taken below.
    for (double loop = lastLoop; loop < nowLoop && loop < lastLoop + MaxLoopEndsPerApply; ++loop) {
        events(after, duration);
        notices_.push_back({entry, nullptr});
        after = -1;
    }
    events(after, now - nowLoop * duration);
}

}  // namespace platform
