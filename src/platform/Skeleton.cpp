/*
 * Turns the local pose of the bones into world transforms and keeps the slots' drawing order.
 * Bones and slots start from the setup pose; callers then change local values and call
 * UpdateWorldTransform, without which the world values stay as they were. Slots point into bones_
 * and the draw order points into slots_, so neither vector may be resized or reordered after
 * construction.
 */
#include "platform/Skeleton.h"

#include "platform/SkeletonData.h"

#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr float Radians = std::numbers::pi_v<float> / 180;

}  // namespace

void Bone::SetToSetupPose() {
    x = data_->x;
    y = data_->y;
    rotation = data_->rotation;
    scaleX = data_->scaleX;
    scaleY = data_->scaleY;
}

// (a_, c_) is the image of the local x axis: a_ = 0 and c_ = 1 give 90 degrees.
float Bone::WorldRotation() const { return std::atan2(c_, a_) / Radians; }

engine::Vector2 Bone::LocalToWorld(engine::Vector2 local) const {
    return {a_ * local.x + b_ * local.y + worldX_, c_ * local.x + d_ * local.y + worldY_};
}

const std::string& Slot::Name() const { return data_->name; }

void Slot::SetToSetupPose() {
    color = data_->color;
    SetAttachmentToSetup();
}

void Slot::SetAttachmentToSetup() { SetAttachment(data_->setupAttachment); }

void Slot::SetAttachment(int index) {
    // Any index out of range shows nothing, not just -1.
    attachment_ = index >= 0 && index < static_cast<int>(data_->attachments.size()) ? &data_->attachments[index] : nullptr;
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    bones_.reserve(data_->Bones().size());
    for (const BoneData& bone : data_->Bones()) bones_.emplace_back(bone);
    slots_.reserve(data_->Slots().size());
    // The bones are complete by now, so the reference the slot keeps is not moved by growth.
    for (const SlotData& slot : data_->Slots()) slots_.emplace_back(slot, bones_[slot.bone]);
    drawOrder_.resize(slots_.size());
    SetDrawOrderToSetup();
    UpdateWorldTransform();
}

void Skeleton::SetDrawOrder(const std::vector<int>& order) {
    // The order is checked in full before anything is written. The right size, with no index
    // repeated or out of range, means that every slot occurs once; {0, 0, 1} for three slots is
    // refused.
    if (order.size() != slots_.size()) return;
    std::vector<bool> seen(slots_.size());
    for (const int index : order) {
        if (index < 0 || index >= static_cast<int>(slots_.size()) || seen[index]) return;
        seen[index] = true;
    }
    for (std::size_t i = 0; i < order.size(); ++i) drawOrder_[i] = &slots_[order[i]];
}

Bone* Skeleton::FindBone(std::string_view name) {
    const int index = data_->FindBone(name);
    return index < 0 ? nullptr : &bones_[index];
}

Slot* Skeleton::FindSlot(std::string_view name) {
    const int index = data_->FindSlot(name);
    return index < 0 ? nullptr : &slots_[index];
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (Bone& bone : bones_) bone.SetToSetupPose();
}

void Skeleton::SetDrawOrderToSetup() {
    for (std::size_t i = 0; i < slots_.size(); ++i) drawOrder_[i] = &slots_[i];
}

void Skeleton::SetSlotsToSetupPose() {
    for (Slot& slot : slots_) slot.SetToSetupPose();
    SetDrawOrderToSetup();
}

void Skeleton::UpdateWorldTransform() {
    const float scale = data_->Scale();
    // A single pass works only if each parent stands before its children in bones_, because its
    // world values are read below.
    for (Bone& bone : bones_) {
        const float cosine = std::cos(bone.rotation * Radians), sine = std::sin(bone.rotation * Radians);
        const float la = cosine * bone.scaleX, lb = -sine * bone.scaleY, lc = sine * bone.scaleX, ld = cosine * bone.scaleY;
        // The data's scale goes into the offsets only, not into a_ to d_. Points given to
        // LocalToWorld must therefore be scaled already.
        const float x = bone.x * scale, y = bone.y * scale;
        const int parentIndex = bone.Data().parent;
        if (parentIndex < 0) {
            bone.a_ = la, bone.b_ = lb, bone.c_ = lc, bone.d_ = ld;
            bone.worldX_ = x, bone.worldY_ = y;
            continue;
        }
        const Bone& parent = bones_[parentIndex];
        // With a parent at (10, 0) turned by 90 degrees, a child at x = 5 lands at (10, 5).
        bone.worldX_ = parent.a_ * x + parent.b_ * y + parent.worldX_;
        bone.worldY_ = parent.c_ * x + parent.d_ * y + parent.worldY_;
        bone.a_ = parent.a_ * la + parent.b_ * lc;
        bone.b_ = parent.a_ * lb + parent.b_ * ld;
        bone.c_ = parent.c_ * la + parent.d_ * lc;
        bone.d_ = parent.c_ * lb + parent.d_ * ld;
    }
}

}  // namespace platform
