// Skeleton files from content: the bytes are read as a "*.skel.json" file. A file that reads keeps
// its promises (parents first, indexes inside their lists, keys in time order within the duration)
// and every animation plays, mixes and is drawn into a mesh without fault.

#include "SpriteResolver.h"

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/MeshRenderer.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "platform/AnimationState.h"
#include "platform/SkeletonAnimation.h"
#include "platform/SkeletonData.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace {

// The range test is written as the negation of what must hold, so a NaN time fails both
// comparisons and aborts too. Equal neighbours are allowed: with a duration of 1, times 0, 0.5,
// 0.5, 1 pass, while 0.5, 0.25 abort. An empty list passes.
template <typename Key>
void CheckKeys(const std::vector<Key>& keys, float duration) {
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (!(keys[i].time >= 0 && keys[i].time <= duration) || (i > 0 && keys[i].time < keys[i - 1].time)) std::abort();
}

// Aborts on the first broken promise. It has to run before anything is played, since an index that
// is wrong here would otherwise show up only as a fault deep inside the animation code.
void CheckPromises(const platform::SkeletonData& data) {
    const auto& bones = data.Bones();
    if (bones.empty() || bones[0].parent != -1) std::abort();
    // A parent must come earlier in the list, so bone 3 may hang from 0, 1 or 2 only. That rules
    // out cycles and a second root, and lets one forward pass meet each parent before its
    // children.
    for (std::size_t i = 1; i < bones.size(); ++i)
        if (bones[i].parent < 0 || bones[i].parent >= static_cast<int>(i)) std::abort();
    for (const platform::SlotData& slot : data.Slots()) {
        if (slot.bone < 0 || slot.bone >= static_cast<int>(bones.size())) std::abort();
        // Only the upper bound is tested, so a negative index passes. The size is cast to int
        // because an unsigned comparison would turn -1 into a huge value. For a slot without
        // attachments, 0 aborts and only a negative index is accepted.
        if (slot.setupAttachment >= static_cast<int>(slot.attachments.size())) std::abort();
        for (const platform::AttachmentData& attachment : slot.attachments)
            if (attachment.type == platform::AttachmentType::Region && attachment.sprite->texture != data.Atlas()) std::abort();
    }
    for (const platform::AnimationData& animation : data.Animations()) {
        for (const platform::BoneTimeline& timeline : animation.bones) {
            if (timeline.bone < 0 || timeline.bone >= static_cast<int>(bones.size())) std::abort();
            CheckKeys(timeline.keys, animation.duration);
        }
        for (const platform::SlotTimelines& timelines : animation.slots) {
            if (timelines.slot < 0 || timelines.slot >= static_cast<int>(data.Slots().size())) std::abort();
            // Attachment and color keys are separate lists, each in order by itself; nothing is
            // required of their order relative to each other.
            CheckKeys(timelines.attachment, animation.duration);
            CheckKeys(timelines.color, animation.duration);
        }
        CheckKeys(animation.drawOrder, animation.duration);
        CheckKeys(animation.events, animation.duration);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static const fuzz_support::SpriteResolver resolver;
    auto parsed = platform::SkeletonData::Parse(std::string_view(reinterpret_cast<const char*>(bytes), size), "fuzz",
                                                resolver);
    if (!parsed) {
        // A refusal must name the skeleton, by the name handed to Parse above.
        if (!parsed.Error().starts_with("skeleton 'fuzz': ")) std::abort();
        return 0;
    }
    const std::shared_ptr<platform::SkeletonData> data = parsed.Value();
    CheckPromises(*data);
    data->SetScale(0.2f);

    engine::ManualClock clock;
    engine::Runtime runtime{clock, engine::NullRenderer::Instance()};
    engine::Object& image = runtime.CreateObject("Image");
    auto& animator = image.AddComponent<platform::SkeletonAnimation>();
    animator.SetSkeletonData(data);
    animator.SetZSpacing(-0.1f);
    platform::AnimationState& state = *animator.State();
    int played = 0;
    for (const platform::AnimationData& animation : data->Animations()) {
        // At most eight animations are played, which bounds the time one input can take however
        // many it declares.
        if (++played > 8) break;
        // Tracks alternate 1, 0, 1, 0 and every third animation loops. The third therefore takes
        // track 1 over from the first, so animations are replaced on a track as well as played
        // side by side.
        state.SetAnimation(played % 2, animation.name, played % 3 == 0);
        runtime.Step(4);
    }
    // Only SkeletonAnimation was added to the object, so this relies on the MeshRenderer having
    // come with it. The mesh is the one left after the last step.
    const engine::UiMesh& mesh = image.GetComponent<engine::MeshRenderer>()->Mesh();
    for (const int index : mesh.indices)
        if (index < 0 || index >= static_cast<int>(mesh.vertices.size())) std::abort();
    return 0;
}
