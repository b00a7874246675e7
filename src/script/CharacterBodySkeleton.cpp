/*
 * Drives a character's motions, speed, colours and slots through the skeleton animator found on
 * "Body/Image". SetMotion starts an animation on track 0 and keeps its track entry, which then
 * answers the questions about time, length and end. Update handles single steps first and then
 * starts a queued motion once that entry has ended. The slot position and hit point queries place
 * a shared marker object in the scene and read it back, so they move that object although the
 * methods are const.
 */
#include "script/CharacterBodySkeleton.h"

#include "content/AssetBundleCache.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "platform/AnimationState.h"
#include "platform/Skeleton.h"
#include "platform/SkeletonAnimation.h"
#include "platform/SkeletonData.h"
#include "shell/TimeUtil.h"
#include "ui/SceneObjectExtentions.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace {

constexpr std::string_view HitKey = "hit_null";
constexpr std::string_view HitTag = "hit";
/// The hit point sits this far in front of "CanvasBeforeUI".
constexpr float HitDepthInFront = 10;
/// A looping motion counts as ended this close to its loop end, in seconds at speed 1.
constexpr float LoopEndWindow = 0.07f;
// In the first pass of a loop the motion cannot count as ended earlier than this, whatever the
// time scale.
constexpr float LoopEndLead = 0.1f;

platform::Skeleton* SkeletonOf(const platform::SkeletonAnimation* animator) {
    return animator ? animator->GetSkeleton() : nullptr;
}

// With part set, a name found anywhere in the slot name matches: "arm" finds "arm_l". An empty
// name then matches every slot.
bool Matches(std::string_view slotName, std::string_view name, bool part) {
    return part ? slotName.find(name) != std::string_view::npos : slotName == name;
}

}  // namespace

void CharacterBodySkeleton::SetUp() {
    if (engine::Object* image = GetObject().Find("Body/Image")) m_SkeletonAnimation_ = image->GetComponent<platform::SkeletonAnimation>();
    platform::SkeletonAnimation* animator = m_SkeletonAnimation_.Get();
    if (!animator) {
        engine::Log(engine::LogLevel::Error, GetObject().Path() + ": the skeletal body has no skeleton animator on \"Body/Image\"");
    } else {
        // Spacing and data scale are set before the immediate update, so that it already works
        // with both.
        animator->SetZSpacing(m_SlotOffset_);
        if (const auto& data = animator->GetSkeletonData()) data->SetScale(DataScale);
        animator->UpdateImmediate();
    }
    // GetHitLocalPosition takes its slot entries from this component.
    if (!GetComponent<SkeletonSlotFollow>()) GetObject().AddComponent<SkeletonSlotFollow>();
}

void CharacterBodySkeleton::Start() { SetMaterialColor(engine::Color::White()); }

void CharacterBodySkeleton::OnDestroy() {
    Unsubscribe();
    m_TrackEntry_.reset();
}

// SetMotion adds one handler per started motion, and a motion replaced before it completes can
// leave its own behind, so removal repeats until none of this body's is left.
void CharacterBodySkeleton::Unsubscribe() {
    if (platform::SkeletonAnimation* animator = m_SkeletonAnimation_.Get())
        if (platform::AnimationState* state = animator->State())
            while (state->Complete().RemoveLast(this)) {
            }
}

engine::Object* CharacterBodySkeleton::ImageObject() const {
    const platform::SkeletonAnimation* animator = m_SkeletonAnimation_.Get();
    return animator ? &animator->GetObject() : nullptr;
}

// Motions.

void CharacterBodySkeleton::SetMotion(const std::string& motionName, float /*startTime*/) {
    platform::SkeletonAnimation* animator = m_SkeletonAnimation_.Get();
    // A waiting motion asked for again runs on instead of jumping back to its start; other motions
    // restart. Any name containing "wait" qualifies.
    if (m_TrackEntry_ && m_TrackEntry_->AnimationName() == motionName && motionName.find("wait") != std::string::npos) return;
    m_PlayingSkeletonAnimation_ = true;
    IsPlayNextMotion = false;
    if (!animator) return;
    animator->SetLoop(false);
    UpdateTimeScale();
    platform::AnimationState* state = animator->State();
    if (!state) return;
    // The entry starts without looping; a caller that wants a repeat calls SetMotionRepeat
    // afterwards, since that call acts on the current entry.
    m_TrackEntry_ = state->SetAnimation(0, motionName, false);
    if (!m_TrackEntry_) return;
    // The handler checks its reference first, so a completion that arrives after the body is gone
    // does nothing. It then removes itself and clears the playing flag.
    state->Complete().Add(this, [self = engine::Ref<CharacterBodySkeleton>(this), state](platform::TrackEntry&) {
        if (CharacterBodySkeleton* body = self.Get()) {
            state->Complete().RemoveLast(body);
            body->m_PlayingSkeletonAnimation_ = false;
        }
    });
    animator->UpdateImmediate();
}

std::string CharacterBodySkeleton::getMotionName() const {
    const platform::SkeletonAnimation* animator = m_SkeletonAnimation_.Get();
    return animator ? animator->AnimationName() : std::string();
}

void CharacterBodySkeleton::SetMotionRepeat(bool repeat) {
    if (m_TrackEntry_) m_TrackEntry_->SetLoop(repeat);
}

bool CharacterBodySkeleton::IsMotionEnd() const {
    if (!m_TrackEntry_) return true;
    if (!m_TrackEntry_->Loop()) return !m_PlayingSkeletonAnimation_;
    const float time = m_TrackEntry_->Time(), end = m_TrackEntry_->EndTime();
    if (time < end - LoopEndLead) return false;
    // The window lies before each loop end. With an end of 2 and a time scale of 1, time 3.95
    // leaves 0.05 and counts as ended, while time 4 begins a new pass, leaves 2 and does not. The
    // window grows with the time scale, because a faster clock covers more of the motion per
    // update: at scale 2 it is 0.14.
    const float left = end - std::fmod(time, end);
    return left <= LoopEndWindow * TimeUtil::AnimationTimeScale();
}

float CharacterBodySkeleton::MotionSecTimeLength() const { return m_TrackEntry_ ? m_TrackEntry_->EndTime() : 0; }

void CharacterBodySkeleton::SetMotionSecTime(float seconds) {
    if (m_TrackEntry_) m_TrackEntry_->SetTime(seconds);
}

float CharacterBodySkeleton::MotionSecTime() const { return m_TrackEntry_ ? m_TrackEntry_->Time() : 0; }

void CharacterBodySkeleton::Update() {
    if (m_Step_) StepFrame();
    PlayQueuedMotion();
}

void CharacterBodySkeleton::PlayQueuedMotion() {
    // A looping entry keeps the queue waiting even inside its end window; the queue moves on once
    // the repeat is switched off or another motion takes over.
    if (NextMotion.empty() || (m_TrackEntry_ && m_TrackEntry_->Loop()) || !IsMotionEnd()) return;
    if (NextMotion == "wait")
        if (const auto alias = BossPlayMotionNameList.find(std::string(WaitAlias)); alias != BossPlayMotionNameList.end())
            NextMotion = alias->second;
    // The queue is emptied before the start, so a motion that cannot start is not tried again at
    // the next update.
    const std::string next = std::exchange(NextMotion, {});
    const bool repeat = std::exchange(NextMotionRepeat, false);
    SetMotion(next, 0);
    // SetMotion clears this flag and starts without looping, so both are set after it.
    IsPlayNextMotion = true;
    SetMotionRepeat(repeat);
}

// Speed.

void CharacterBodySkeleton::SetAnimatorSpeed(float speed) {
    if (platform::SkeletonAnimation* animator = m_SkeletonAnimation_.Get()) animator->SetTimeScale(speed);
}

// The factors multiply, so one at 0 halts the body while the others keep their values: a speed of
// 1.5 takes effect again once the stop factor returns to 1.
void CharacterBodySkeleton::UpdateTimeScale() {
    SetAnimatorSpeed(m_TimeScale_ * m_StopScale_ * m_EndScale_ * TimeUtil::AnimationTimeScale());
}

void CharacterBodySkeleton::SetMotionSpeed(float speed) {
    m_TimeScale_ = speed;
    UpdateTimeScale();
}

// Returns the speed the animator runs at, not the value last passed in: 1.5 at an animation time
// scale of 2 reads back as 3.
float CharacterBodySkeleton::MotionSpeed() const {
    const platform::SkeletonAnimation* animator = m_SkeletonAnimation_.Get();
    return animator ? animator->TimeScale() : 0;
}

// Stop and end are separate factors, so releasing one does not start a body that the other still
// holds.
void CharacterBodySkeleton::MotionStop(bool stop) {
    m_StopScale_ = stop ? 0.0f : 1.0f;
    SetAnimatorSpeed(m_EndScale_ * m_StopScale_ * m_TimeScale_);
}

void CharacterBodySkeleton::MotionEnd(bool end) {
    m_EndScale_ = end ? 0.0f : 1.0f;
    SetAnimatorSpeed(m_EndScale_ * m_StopScale_ * m_TimeScale_);
}

void CharacterBodySkeleton::SetStep(bool step) {
    m_Step_ = step;
    m_StepPlay_ = false;
    SetAnimatorSpeed(step ? 0.0f : 1.0f);
    GetRuntime().Tweens().SetPaused(GetObject(), step);
}

// The engine has no fixed step: this runs once a frame, at the frame rate the runtime holds.
void CharacterBodySkeleton::StepFrame() {
    // Reading the request clears it: one request lets the animator and the tweens run until the
    // next update, which halts them again unless a new one came in.
    const bool play = std::exchange(m_StepPlay_, false);
    SetAnimatorSpeed(play ? 1.0f : 0.0f);
    GetRuntime().Tweens().SetPaused(GetObject(), !play);
}

// Materials.

void CharacterBodySkeleton::SetMaterial(const std::string& materialName) {
    auto* renderer = GetComponent<engine::MeshRenderer>();
    if (!renderer) {
        engine::Log(engine::LogLevel::Warning, GetObject().Path() + ": no mesh renderer for the material " + materialName);
        return;
    }
    auto material = AssetBundleCache::GetMaterial(std::string(MaterialFolder) + materialName + ".mat");
    if (!material) {
        engine::Log(engine::LogLevel::Warning, GetObject().Path() + ": no material " + materialName);
        return;
    }
    renderer->SetSharedMaterial(std::move(material));
    // The bundle's material is shared by every user: writes go to this renderer's own copy.
    renderer->Materials();
}

void CharacterBodySkeleton::SetMaterialColor(engine::Color color) {
    if (engine::Object* image = ImageObject()) SceneObjectExtentions::SetMultiplicativeColor(*image, color);
}

engine::Color CharacterBodySkeleton::GetMaterialColor() const {
    const engine::Object* image = ImageObject();
    const auto* renderer = image ? image->GetComponent<engine::MeshRenderer>() : nullptr;
    // Reads the shared material, so that a mere query does not give the renderer a copy of its
    // own.
    const auto material = renderer ? renderer->SharedMaterial() : nullptr;
    if (!material) return engine::Color::White();
    return material->GetColor(SceneObjectExtentions::MultiplicativeColorProperty);
}

// The alpha is dropped: (0.5, 0.2, 0, 1) is written as (0.5, 0.2, 0, 0).
void CharacterBodySkeleton::SetMaterialAddiveColor(engine::Color color) {
    engine::Object* image = ImageObject();
    if (image && image->GetComponent<engine::MeshRenderer>())
        SceneObjectExtentions::SetAdditiveColor(*image, {color.r, color.g, color.b, 0});
}

void CharacterBodySkeleton::SetMaterialNameColor(std::string_view property, engine::Color color) {
    if (engine::Object* image = ImageObject()) SceneObjectExtentions::SetMaterialValue(*image, property, color);
}

void CharacterBodySkeleton::SetMaterialFloat(std::string_view property, float value) {
    if (engine::Object* image = ImageObject()) SceneObjectExtentions::SetMaterialValue(*image, property, value);
}

// Positions.

engine::Object* CharacterBodySkeleton::SceneObject(engine::Ref<engine::Object>& kept, std::string_view name) const {
    engine::Object* object = kept.Get();
    // The search by name runs again when the kept object is gone, inactive or renamed; otherwise
    // the scene is not searched.
    if (!object || !object->ActiveInHierarchy() || object->Name() != name) {
        object = GetRuntime().Find(name);
        kept = object;
    }
    return object;
}

std::optional<engine::Vector3> CharacterBodySkeleton::PlaceOnSlot(engine::Object& marker, std::string_view name, bool part) const {
    const engine::Object* image = ImageObject();
    if (!image) return std::nullopt;
    // The marker still stands where the last query left it, so it starts from the image each time.
    marker.SetPosition(image->Position());
    std::size_t index = 0;
    const platform::Slot* slot = FindVisible(name, part, &index);
    if (!slot) return std::nullopt;
    const platform::Bone& bone = slot->GetBone();
    // Depth follows the draw order: the slot drawn third, index 2, gets three times the slot
    // spacing.
    const engine::Vector3 offset{bone.WorldX(), bone.WorldY(), static_cast<float>(index + 1) * m_SlotOffset_};
    // The body's scale applies to the offset, so a body mirrored with scale x -1 turns a bone at x
    // 30 into -30.
    marker.SetLocalPosition(marker.LocalPosition() + engine::Vector3::Scale(offset, GetObject().LocalScale()));
    return marker.Position();
}

engine::Vector3 CharacterBodySkeleton::GetSlotWorldPosition(std::string_view name, bool part) const {
    engine::Object* marker = SceneObject(marker_, MarkerName);
    if (!marker) return {};
    return PlaceOnSlot(*marker, name, part).value_or(engine::Vector3{});
}

engine::Vector3 CharacterBodySkeleton::GetSlotWorldPosition(const std::vector<std::string>& names) const {
    engine::Object* marker = SceneObject(marker_, MarkerName);
    if (!marker) return {};
    // The order of the names is the priority: the first one shown decides.
    for (const std::string& name : names)
        if (const auto placed = PlaceOnSlot(*marker, name, false)) return *placed;
    return {};
}

engine::Quaternion CharacterBodySkeleton::GetSlotRotation(std::string_view name) const {
    const platform::Slot* slot = FindVisible(name, false, nullptr);
    return slot ? engine::Quaternion::FromEulerZ(slot->GetBone().WorldRotation()) : engine::Quaternion::Identity();
}

engine::Vector3 CharacterBodySkeleton::RootBoneWorldPosition() const {
    const engine::Object* image = ImageObject();
    if (!image) return {};
    engine::Vector3 position = image->Position();
    if (const platform::Skeleton* skeleton = SkeletonOf(m_SkeletonAnimation_.Get())) {
        position.x += skeleton->RootBone().WorldX();
        position.y += skeleton->RootBone().WorldY();
    }
    return position;
}

engine::Vector3 CharacterBodySkeleton::GetHitLocalPosition() const {
    const auto* follow = GetComponent<SkeletonSlotFollow>();
    const auto entry = follow ? follow->GetAliveSlotFirst(std::string(HitKey), std::string(HitTag), true) : std::nullopt;
    if (!entry) {
        engine::Log(engine::LogLevel::Warning, GetObject().Path() + ": no shown \"hit_null\" slot tagged \"hit\", the hit point is zero");
        return {};
    }
    // This call moves the same marker, so its answer is kept before the marker is placed again
    // below.
    const engine::Vector3 slot = GetSlotWorldPosition(entry->SlotName, false);
    engine::Object* marker = SceneObject(marker_, MarkerName);
    if (!marker) return {};
    const engine::Object* canvas = SceneObject(beforeUiCanvas_, BeforeUiCanvasName);
    marker->SetPosition({slot.x, slot.y, canvas ? canvas->Position().z : 0});
    marker->SetLocalPosition(marker->LocalPosition() + entry->Offset);
    // The result is in the marker's local space, not the body's.
    engine::Vector3 local = marker->LocalPosition();
    local.z -= HitDepthInFront;
    return local;
}

// Slots.

platform::Slot* CharacterBodySkeleton::FindVisible(std::string_view name, bool part, std::size_t* drawIndex) const {
    const platform::Skeleton* skeleton = SkeletonOf(m_SkeletonAnimation_.Get());
    if (!skeleton) return nullptr;
    const std::vector<platform::Slot*>& order = skeleton->DrawOrder();
    for (std::size_t i = 0; i < order.size(); ++i) {
        // Shown means that the slot has an attachment; its alpha is not looked at, so a slot
        // hidden by SlotVisible is still found.
        if (!order[i]->Attachment() || !Matches(order[i]->Name(), name, part)) continue;
        if (drawIndex) *drawIndex = i;
        return order[i];
    }
    return nullptr;
}

bool CharacterBodySkeleton::IsVisibleName(std::string_view name) const { return FindVisible(name, false, nullptr) != nullptr; }

void CharacterBodySkeleton::SlotAlpha(std::string_view name, float alpha) {
    for (platform::Slot* slot : GetSlotList())
        if (slot->Name() == name) slot->color.a = alpha;
}

// Keeps the slot's alpha, so recolouring does not bring back a hidden slot.
void CharacterBodySkeleton::SlotColor(std::string_view name, engine::Color color) {
    for (platform::Slot* slot : GetSlotList())
        if (slot->Name() == name) slot->color = {color.r, color.g, color.b, slot->color.a};
}

void CharacterBodySkeleton::SlotVisible(std::string_view name, bool visible) { SlotAlpha(name, visible ? 1.0f : 0.0f); }

// White has full alpha too, so slots hidden by SlotVisible appear again.
void CharacterBodySkeleton::SetSlotColorReset() {
    for (platform::Slot* slot : GetSlotList()) slot->color = engine::Color::White();
}

float CharacterBodySkeleton::GetSlotAlpha(std::string_view name) const {
    const platform::Slot* slot = GetSlot(name);
    return slot ? slot->color.a : 1.0f;
}

engine::Color CharacterBodySkeleton::GetSlotColor(std::string_view name) const {
    const platform::Slot* slot = GetSlot(name);
    return slot ? slot->color : engine::Color::White();
}

platform::Slot* CharacterBodySkeleton::GetSlot(std::string_view name, bool include) const { return FindVisible(name, include, nullptr); }

// Unlike the overload above, this asks the skeleton by name without testing for an attachment
// here.
platform::Slot* CharacterBodySkeleton::GetSlot(std::string_view name) const {
    platform::Skeleton* skeleton = SkeletonOf(m_SkeletonAnimation_.Get());
    return skeleton ? skeleton->FindSlot(name) : nullptr;
}

// Exactly one slot must show the attachment: none or two throw, and nullptr is returned only
// without a skeleton. The scan goes on after a hit to notice a second one.
platform::Slot* CharacterBodySkeleton::GetSkeletonSlot(std::string_view attachmentName) const {
    platform::Skeleton* skeleton = SkeletonOf(m_SkeletonAnimation_.Get());
    if (!skeleton) return nullptr;
    platform::Slot* found = nullptr;
    for (platform::Slot& slot : skeleton->Slots()) {
        if (!slot.Attachment() || slot.Attachment()->name != attachmentName) continue;
        if (found)
            throw std::runtime_error(GetObject().Path() + ": more than one slot shows the attachment \"" +
                                     std::string(attachmentName) + "\"");
        found = &slot;
    }
    if (!found)
        throw std::runtime_error(GetObject().Path() + ": no slot shows the attachment \"" + std::string(attachmentName) + "\"");
    return found;
}

// The pointers lead to the skeleton's own slots: writes through them change the body, and they
// must not be kept beyond the skeleton.
std::vector<platform::Slot*> CharacterBodySkeleton::GetSlotList() const {
    std::vector<platform::Slot*> slots;
    if (platform::Skeleton* skeleton = SkeletonOf(m_SkeletonAnimation_.Get()))
        for (platform::Slot& slot : skeleton->Slots()) slots.push_back(&slot);
    return slots;
}

std::vector<std::string> CharacterBodySkeleton::GetSlotNameList() const {
    std::vector<std::string> names;
    for (const platform::Slot* slot : GetSlotList()) names.push_back(slot->Name());
    return names;
}

std::vector<std::string> CharacterBodySkeleton::GetAllSlotNames() const {
    std::vector<std::string> names;
    if (const platform::Skeleton* skeleton = SkeletonOf(m_SkeletonAnimation_.Get()))
        for (const platform::SlotData& slot : skeleton->Data().Slots()) names.push_back(slot.name);
    return names;
}

std::optional<SkeletonSlotFollow::SlotFollow> CharacterBodySkeleton::GetActiveSkeletonSlotInList(
    const std::vector<SkeletonSlotFollow::SlotFollow>& entries) const {
    // The first entry in list order wins, wherever its slot stands in the draw order.
    for (const auto& entry : entries)
        if (IsVisibleName(entry.SlotName)) return entry;
    return std::nullopt;
}

std::vector<SkeletonSlotFollow::SlotFollow> CharacterBodySkeleton::GetActiveSkeletonSlotListInList(
    const std::vector<SkeletonSlotFollow::SlotFollow>& entries) const {
    std::vector<SkeletonSlotFollow::SlotFollow> alive;
    for (const auto& entry : entries)
        if (IsVisibleName(entry.SlotName)) alive.push_back(entry);
    return alive;
}
