#pragma once
// Skeleton data: bones, slots, attachments, animations and mix times of one "*.skel.json" file,
// shared by every skeleton made from it.

#include "engine/Asset.h"
#include "engine/Math.h"
#include "engine/Result.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AssetResolver;
}  // namespace engine

namespace platform {

/// Lengths in the data's units; Scale() multiplies bone translations and attachment sizes and offsets
/// when a skeleton is posed. Angles in degrees, counter-clockwise.
struct BoneData {
    std::string name;
    int parent = -1;  ///< index of an earlier bone; -1 for the root, the first bone
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

enum class AttachmentType { Region, Point };

/// A region shows a sprite of the bundle's atlas as a rectangle of width × height centred at (x, y)
/// in its bone's frame, turned by rotation; a point has no geometry (a marker).
struct AttachmentData {
    std::string name;
    AttachmentType type = AttachmentType::Point;
    std::shared_ptr<engine::Sprite> sprite;
    float x = 0, y = 0, rotation = 0, width = 0, height = 0;
};

/// Several slots may share a name (the game asks for "the slots of that name"); the file tells them
/// apart by id, unique, the name when not given.
struct SlotData {
    std::string name;
    std::string id;
    int bone = 0;
    engine::Color color = engine::Color::White();
    std::vector<AttachmentData> attachments;
    int setupAttachment = -1;  ///< index into attachments; -1 for none

    /// The index of the named attachment; -1 when the slot has none of that name.
    int FindAttachment(std::string_view attachment) const;
};

/// A key of up to four numbers (rotation; x and y; red, green, blue and alpha). A stepped key holds
/// its values until the next key; a linear one moves toward it.
struct ValueKey {
    float time = 0;
    std::array<float, 4> values{};
    bool stepped = false;
};

enum class BoneProperty { Rotate, Translate, Scale };

/// Rotate adds to the setup rotation, translate to the setup position, scale multiplies the setup scale.
struct BoneTimeline {
    int bone = 0;
    BoneProperty property = BoneProperty::Rotate;
    std::vector<ValueKey> keys;
};

struct AttachmentKey {
    float time = 0;
    int attachment = -1;  ///< index into the slot's attachments; -1 hides the slot
};

struct SlotTimelines {
    int slot = 0;
    std::vector<AttachmentKey> attachment;
    std::vector<ValueKey> color;
};

struct DrawOrderKey {
    float time = 0;
    std::vector<int> order;  ///< every slot index once, back to front; empty for the setup order
};

struct EventKey {
    float time = 0;
    std::string name;
    std::int32_t intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

/// Keys are in time order, at most the duration.
struct AnimationData {
    std::string name;
    float duration = 0;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimelines> slots;
    std::vector<DrawOrderKey> drawOrder;
    std::vector<EventKey> events;
};

struct MixData {
    std::string from, to;
    float duration = 0;
};

/// What a skeleton file defines, checked: bone parents come first, names are unique, every index
/// points into its list.
struct SkeletonDefinition {
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<AnimationData> animations;
    std::shared_ptr<engine::Texture> atlas;
    float defaultMix = 0;
    std::vector<MixData> mixes;
};

/// Fixed once read, except Scale, which the owner of a skeleton may set for all its users.
class SkeletonData : public engine::Asset {
public:
    explicit SkeletonData(SkeletonDefinition definition) : definition_(std::move(definition)) {}

    /// Reads a "*.skel.json" file; region sprites are sprites of the atlas entry it names, resolved
    /// through the resolver. Fails with the file's name and the fault.
    static engine::Result<std::shared_ptr<SkeletonData>> Parse(std::string_view json, std::string_view fileName,
                                                               const engine::AssetResolver& resolver);

    float Scale() const { return scale_; }
    void SetScale(float scale) { scale_ = scale; }

    const std::vector<BoneData>& Bones() const { return definition_.bones; }
    /// In setup (data) order.
    const std::vector<SlotData>& Slots() const { return definition_.slots; }
    const std::vector<AnimationData>& Animations() const { return definition_.animations; }
    /// The texture every region's sprite lies on; none when there is no region.
    const std::shared_ptr<engine::Texture>& Atlas() const { return definition_.atlas; }

    /// Indexes by name (the first slot of the name, in setup order); -1 (nullptr) when absent.
    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    const AnimationData* FindAnimation(std::string_view name) const;
    /// Seconds over which the animation `from` blends into `to`: the pair's time, else the default.
    float MixTime(std::string_view from, std::string_view to) const;

private:
    SkeletonDefinition definition_;
    float scale_ = 1;
};

}  // namespace platform
