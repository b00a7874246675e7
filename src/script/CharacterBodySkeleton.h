#pragma once
// The skeletal body of the bosses: motions of the skeleton animator on "Body/Image" played through
// the body interface, a speed of four factors, slots looked up by name with their colours, alpha and
// bone positions, and the hit point taken from the slot-follow table.

#include "engine/Ref.h"
#include "script/CharacterBodyBehaviour.h"
#include "script/SkeletonSlotFollow.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class SkeletonAnimation;
class Slot;
class TrackEntry;
}  // namespace platform

/// A slot is visible while it shows an attachment. Slot operations give their defaults (nothing,
/// alpha 1, white, none, empty) while the animator has no skeleton; slot pointers last until the
/// animator's data changes. Positions go through the scene's marker "dm" (the zero vector without it).
class CharacterBodySkeleton final : public CharacterBodyBehaviour {
public:
    static constexpr float DataScale = 0.2f;
    static constexpr std::string_view WaitAlias = "motion_name_wait";
    static constexpr std::string_view MarkerName = "dm";
    static constexpr std::string_view BeforeUiCanvasName = "CanvasBeforeUI";
    static constexpr std::string_view MaterialFolder = "Download/Other/Pack_Material/";

    /// Motion aliases of this skeleton: alias to motion name.
    std::map<std::string, std::string> BossPlayMotionNameList;
    /// True after the body started its queued motion itself; every SetMotion clears it.
    bool IsPlayNextMotion = false;

    bool Step() const override { return m_Step_; }
    /// Pauses (true) or resumes the object's tweens with the speed 0 or 1; the factors are not read.
    void SetStep(bool step) override;
    void SetStepPlay(bool play) override { m_StepPlay_ = play; }
    bool IsMotionEnd() const override;
    float MotionSecTimeLength() const override;
    void SetMotionSecTime(float seconds) override;
    float MotionSecTime() const override;
    void SetMotionSpeed(float speed) override;
    /// The speed set on the animator: the product of the factors, 0 while stopped.
    float MotionSpeed() const override;
    std::vector<std::string> GetMotionNames() const override { return {}; }
    /// From time 0 whatever the start time; a wait motion that is playing goes on instead.
    void SetMotion(const std::string& motionName, float startTime) override;
    std::string getMotionName() const override;
    void SetMotionRepeat(bool repeat) override;
    /// The material of the mesh renderer on the body object itself, a copy of its own; nothing
    /// (logged) without that renderer or the material.
    void SetMaterial(const std::string& materialName) override;
    void SetMaterialColor(engine::Color color) override;
    engine::Color GetMaterialColor() const override;
    /// Red, green and blue with alpha 0; nothing without the image's mesh renderer.
    void SetMaterialAddiveColor(engine::Color color) override;
    /// The live "hit_null" entry tagged "hit" in the field marker's frame, z on "CanvasBeforeUI" less
    /// 10; the zero vector (logged) without such an entry.
    engine::Vector3 GetHitLocalPosition() const override;

    /// The stop and end factors; both leave the global animation time scale out until the next recompute.
    void MotionStop(bool stop);
    void MotionEnd(bool end);
    /// Own speed × stop × end × the global animation time scale.
    void UpdateTimeScale();

    /// The first visible slot in draw order named so (part: whose name contains the text), its
    /// bone's position and its draw depth in the world.
    engine::Vector3 GetSlotWorldPosition(std::string_view name, bool part) const;
    /// The first name of the list with a visible slot of exactly that name.
    engine::Vector3 GetSlotWorldPosition(const std::vector<std::string>& names) const;
    /// About z by the bone's world rotation of the first visible slot in draw order named so.
    engine::Quaternion GetSlotRotation(std::string_view name) const;
    /// The image's world position plus the root bone's world x and y.
    engine::Vector3 RootBoneWorldPosition() const;

    /// Each acts on every slot of the name, visible or not.
    void SlotAlpha(std::string_view name, float alpha);
    /// Red, green and blue only.
    void SlotColor(std::string_view name, engine::Color color);
    void SlotVisible(std::string_view name, bool visible);
    void SetSlotColorReset();
    /// Of the first slot of the name in setup order.
    float GetSlotAlpha(std::string_view name) const;
    engine::Color GetSlotColor(std::string_view name) const;

    /// The first visible slot in draw order named so (include: whose name contains the text).
    platform::Slot* GetSlot(std::string_view name, bool include) const;
    /// The first slot in setup order named so, visible or not.
    platform::Slot* GetSlot(std::string_view name) const;
    /// The one visible slot whose attachment is named so. Throws std::runtime_error when none or
    /// several are; nullptr without a skeleton.
    platform::Slot* GetSkeletonSlot(std::string_view attachmentName) const;
    /// In setup order.
    std::vector<platform::Slot*> GetSlotList() const;
    std::vector<std::string> GetSlotNameList() const;
    /// The slot definitions of the data, in data order.
    std::vector<std::string> GetAllSlotNames() const;
    /// The first entry, in list order, whose slot name is a visible slot's.
    std::optional<SkeletonSlotFollow::SlotFollow> GetActiveSkeletonSlotInList(
        const std::vector<SkeletonSlotFollow::SlotFollow>& entries) const;
    std::vector<SkeletonSlotFollow::SlotFollow> GetActiveSkeletonSlotListInList(
        const std::vector<SkeletonSlotFollow::SlotFollow>& entries) const;

    /// On the image's material copy.
    void SetMaterialNameColor(std::string_view property, engine::Color color);
    void SetMaterialFloat(std::string_view property, float value);

    /// nullptr when "Body/Image" has no skeleton animator.
    platform::SkeletonAnimation* SkeletonAnimation() const { return m_SkeletonAnimation_.Get(); }
    /// The entry the last SetMotion put on track 0.
    const std::shared_ptr<platform::TrackEntry>& TrackEntry() const { return m_TrackEntry_; }

protected:
    void SetUp() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    platform::Slot* FindVisible(std::string_view name, bool part, std::size_t* drawIndex) const;
    bool IsVisibleName(std::string_view name) const;
    /// The marker moved to the slot; none without marker, skeleton or such a slot.
    std::optional<engine::Vector3> PlaceOnSlot(engine::Object& marker, std::string_view name, bool part) const;
    /// The scene's object of the name, kept while it lives and stays active.
    engine::Object* SceneObject(engine::Ref<engine::Object>& kept, std::string_view name) const;
    engine::Object* ImageObject() const;
    void SetAnimatorSpeed(float speed);
    void PlayQueuedMotion();
    void StepFrame();
    void Unsubscribe();

    engine::Ref<platform::SkeletonAnimation> m_SkeletonAnimation_;
    std::shared_ptr<platform::TrackEntry> m_TrackEntry_;
    float m_TimeScale_ = 1;
    float m_StopScale_ = 1;
    float m_EndScale_ = 1;
    bool m_Step_ = false;
    bool m_StepPlay_ = false;
    float m_SlotOffset_ = -0.1f;
    bool m_PlayingSkeletonAnimation_ = false;
    mutable engine::Ref<engine::Object> marker_;
    mutable engine::Ref<engine::Object> beforeUiCanvas_;
};
