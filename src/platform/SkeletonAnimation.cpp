/*
 * Plays skeleton animations on an object and draws the result as a mesh of quads. Setting the data
 * creates the skeleton and the animation state together, so a non-null state_ implies a skeleton_.
 * Update advances the state and poses the bones, and LateUpdate rebuilds the mesh from that pose.
 * UpdateImmediate does both without advancing time, for a pose that is needed at once.
 */
#include "platform/SkeletonAnimation.h"

#include "engine/Fields.h"
#include "engine/MeshRenderer.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "platform/AnimationState.h"
#include "platform/Skeleton.h"
#include "platform/SkeletonData.h"

#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr float RadiansPerDegree = std::numbers::pi_v<float> / 180;

/// The four corners of a region in its bone's frame, bottom-left, top-left, top-right, bottom-right.
std::array<engine::Vector2, 4> RegionCorners(const AttachmentData& region, float scale) {
    // Sizes are in the data's units: a width of 100 at scale 0.01 gives a half width of 0.5.
    const float halfWidth = region.width * scale / 2, halfHeight = region.height * scale / 2;
    const float cosine = std::cos(region.rotation * RadiansPerDegree);
    const float sine = std::sin(region.rotation * RadiansPerDegree);
    const engine::Vector2 centre{region.x * scale, region.y * scale};
    std::array<engine::Vector2, 4> corners{engine::Vector2{-halfWidth, -halfHeight}, engine::Vector2{-halfWidth, halfHeight},
                                           engine::Vector2{halfWidth, halfHeight}, engine::Vector2{halfWidth, -halfHeight}};
    // Rotates about the region's centre, then moves to it. Both coordinates are computed before
    // the assignment, so y still uses the old x.
    for (engine::Vector2& corner : corners)
        corner = {centre.x + corner.x * cosine - corner.y * sine, centre.y + corner.x * sine + corner.y * cosine};
    return corners;
}

/// The sprite's rectangle in its texture's coordinates (0..1, origin bottom-left).
engine::Rect SpriteUv(const engine::Sprite& sprite) {
    const auto width = static_cast<float>(sprite.texture->width), height = static_cast<float>(sprite.texture->height);
    // An empty texture gives an empty rectangle instead of a division by zero.
    if (width <= 0 || height <= 0) return {};
    // In a texture 256 wide, x 64 and width 128 become 0.25 and 0.5.
    return {sprite.rect.x / width, sprite.rect.y / height, sprite.rect.width / width, sprite.rect.height / height};
}

}  // namespace

SkeletonAnimation::SkeletonAnimation() = default;

// Defined where Skeleton and AnimationState are complete types, which deleting them requires.
SkeletonAnimation::~SkeletonAnimation() = default;

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<SkeletonData> data) {
    // Replacing the data discards the running animation and the pose; null data leaves the
    // component empty.
    state_.reset();
    skeleton_.reset();
    data_ = std::move(data);
    if (!data_) return;
    skeleton_ = std::make_unique<Skeleton>(data_);
    state_ = std::make_unique<AnimationState>(data_);
    // Starts the name that was read from the fields or set while there was no data.
    if (!initialAnimation_.empty()) state_->SetAnimation(0, initialAnimation_, loop_);
}

std::string SkeletonAnimation::AnimationName() const {
    const auto entry = state_ ? state_->Current(0) : nullptr;
    return entry ? entry->AnimationName() : std::string();
}

void SkeletonAnimation::SetAnimationName(const std::string& name) {
    if (!state_) {
        // Kept for SetSkeletonData, as there is no state to play it yet.
        initialAnimation_ = name;
        return;
    }
    // Setting the name already playing on track 0 does not restart it.
    if (AnimationName() == name) return;
    if (name.empty()) state_->ClearTracks();
    else state_->SetAnimation(0, name, loop_);
}

void SkeletonAnimation::UpdateImmediate() {
    Pose();
    RebuildMesh();
}

void SkeletonAnimation::SetUp() {
    engine::MeshRenderer* renderer = Renderer();
    // A renderer already on the object is reused.
    if (!renderer) renderer = &GetObject().AddComponent<engine::MeshRenderer>();
    renderer->Materials();
    UpdateImmediate();
}

void SkeletonAnimation::Update() {
    if (!state_) return;
    // A time scale of 0.5 turns a frame of 0.02 s into 0.01 s of animation.
    state_->Update(GetRuntime().DeltaTime() * timeScale_);
    Pose();
}

void SkeletonAnimation::LateUpdate() { RebuildMesh(); }

void SkeletonAnimation::Pose() {
    if (!state_) return;
    state_->Apply(*skeleton_);
    // Apply works on the skeleton's pose; the mesh reads world transforms, so they have to be
    // renewed after it.
    skeleton_->UpdateWorldTransform();
}

void SkeletonAnimation::RebuildMesh() {
    engine::MeshRenderer* renderer = Renderer();
    if (!renderer) return;
    engine::UiMesh& mesh = renderer->Mesh();
    mesh.Clear();
    // Without a skeleton the cleared mesh and texture remain, so nothing of the former one is
    // drawn.
    if (!skeleton_) {
        renderer->SetTexture(nullptr);
        return;
    }
    renderer->SetTexture(data_->Atlas());
    const float scale = data_->Scale();
    const std::vector<Slot*>& order = skeleton_->DrawOrder();
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Slot& slot = *order[i];
        const AttachmentData* attachment = slot.Attachment();
        // Only region attachments are drawn. A skipped slot still uses up its index, so the depth
        // of the others does not shift when an attachment is hidden.
        if (!attachment || attachment->type != AttachmentType::Region) continue;
        const std::array<engine::Vector2, 4> corners = RegionCorners(*attachment, scale);
        const engine::Rect uv = SpriteUv(*attachment->sprite);
        // Same corner order as RegionCorners, since the two are paired by index below.
        const engine::Vector2 uvs[4] = {{uv.x, uv.y}, {uv.x, uv.YMax()}, {uv.XMax(), uv.YMax()}, {uv.XMax(), uv.y}};
        // With a spacing of -0.01, the slot at index 3 lies at -0.03.
        const float z = static_cast<float>(i) * zSpacing_;
        std::array<engine::UiVertex, 4> quad;
        for (int c = 0; c < 4; ++c)
            quad[c] = {slot.GetBone().LocalToWorld(corners[c]), uvs[c], {}, slot.color, z};
        mesh.AddQuad(quad);
    }
}

engine::MeshRenderer* SkeletonAnimation::Renderer() { return GetObject().GetComponent<engine::MeshRenderer>(); }

void SkeletonAnimation::ReadFields(const engine::FieldReader& fields) {
    // The name and loop flag are read before the asset, because SetSkeletonData starts the
    // animation with them.
    fields.Read("animationName", initialAnimation_);
    fields.Read("loop", loop_);
    fields.Read("timeScale", timeScale_);
    fields.Read("zSpacing", zSpacing_);
    std::shared_ptr<SkeletonData> data;
    if (fields.ReadAsset("skeletonDataAsset", data)) SetSkeletonData(std::move(data));
}

void SkeletonAnimation::WriteFields(engine::FieldWriter& fields) const {
    fields.Write("skeletonDataAsset", std::static_pointer_cast<engine::Asset>(data_));
    const std::string playing = AnimationName();
    // When nothing plays, the initial name is written, so a name still waiting for its data is not
    // lost.
    fields.Write("animationName", playing.empty() ? initialAnimation_ : playing);
    fields.Write("loop", loop_);
    fields.Write("timeScale", timeScale_);
    fields.Write("zSpacing", zSpacing_);
}

}  // namespace platform
