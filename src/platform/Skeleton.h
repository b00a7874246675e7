#pragma once
// A posed skeleton made from skeleton data: bones with their world transforms, and slots with their
// colours and attachments in setup and draw order.

#include "engine/Math.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct AttachmentData;
struct BoneData;
struct SlotData;
class SkeletonData;

/// Local values are the pose before the data's scale; world values are in the skeleton's frame
/// (the root bone's parent), scale applied.
class Bone {
public:
    explicit Bone(const BoneData& data) : data_(&data) { SetToSetupPose(); }

    const BoneData& Data() const { return *data_; }
    void SetToSetupPose();

    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;

    float WorldX() const { return worldX_; }
    float WorldY() const { return worldY_; }
    /// Degrees: the direction of the bone's local x axis in the world.
    float WorldRotation() const;
    /// A point of the bone's frame (scaled units) in the world.
    engine::Vector2 LocalToWorld(engine::Vector2 local) const;

private:
    friend class Skeleton;
    const BoneData* data_;
    float a_ = 1, b_ = 0, c_ = 0, d_ = 1, worldX_ = 0, worldY_ = 0;
};

class Slot {
public:
    Slot(const SlotData& data, Bone& bone) : data_(&data), bone_(&bone) { SetToSetupPose(); }

    const SlotData& Data() const { return *data_; }
    const std::string& Name() const;
    Bone& GetBone() const { return *bone_; }
    void SetToSetupPose();
    /// Attachment only (the colour stays): what the setup pose shows.
    void SetAttachmentToSetup();

    engine::Color color = engine::Color::White();
    /// The attachment shown; nullptr when the slot shows none.
    const AttachmentData* Attachment() const { return attachment_; }
    /// By index into the slot data's attachments; -1 shows none.
    void SetAttachment(int index);

private:
    const SlotData* data_;
    Bone* bone_;
    const AttachmentData* attachment_ = nullptr;
};

/// Keeps the data alive. Not copyable: slots point at its bones.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& Data() const { return *data_; }
    std::vector<Bone>& Bones() { return bones_; }
    const std::vector<Bone>& Bones() const { return bones_; }
    Bone& RootBone() { return bones_.front(); }
    const Bone& RootBone() const { return bones_.front(); }
    /// In setup order.
    std::vector<Slot>& Slots() { return slots_; }
    const std::vector<Slot>& Slots() const { return slots_; }
    /// Back to front.
    const std::vector<Slot*>& DrawOrder() const { return drawOrder_; }
    /// Indexes of slots, each once; anything else leaves the order as it is.
    void SetDrawOrder(const std::vector<int>& order);
    void SetDrawOrderToSetup();

    Bone* FindBone(std::string_view name);
    Slot* FindSlot(std::string_view name);

    void SetToSetupPose();
    void SetBonesToSetupPose();
    /// Attachments, colours and draw order.
    void SetSlotsToSetupPose();
    /// World transforms from the local values, parents first.
    void UpdateWorldTransform();

private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::vector<Slot*> drawOrder_;
};

}  // namespace platform
