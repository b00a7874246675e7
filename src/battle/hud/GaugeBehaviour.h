#pragma once
// The battle's bar gauge: a front fill that glides to the owner's value over its maximum and a back
// fill that holds a lost level for a moment, then trails down to it.

#include "engine/Math.h"
#include "engine/Ref.h"
#include "script/TvBehaviour.h"

#include <functional>
#include <memory>
#include <string_view>

namespace engine {
class Image;
class Object;
class Sprite;
}  // namespace engine

/// Fills, rates and times are floats; times are animation seconds (TimeUtil::AnimationTimestep a
/// frame), so the gauge runs twice as fast at double battle speed. The callbacks capture their
/// owner's state; the gauge calls each set one once an update and never owns what they read.
/// Nothing is allocated per frame.
class GaugeBehaviour final : public TvBehaviour {
public:
    using GetValueFunc = std::function<float()>;
    using GetValueMaxFunc = std::function<float()>;
    /// None keeps the current sprite.
    using ChangeSpriteFunc = std::function<std::shared_ptr<engine::Sprite>(float prevRate, float newRate)>;
    using OnGaugeZeroFunc = std::function<void()>;
    using CheckGaugeZeroFunc = std::function<bool()>;

    static constexpr std::string_view FrontGaugeName = "FrontGauge";
    static constexpr std::string_view BackGaugeName = "BackGauge";

    float Rate = 1;
    float DefaultWaitTime = 1.2f;
    engine::Ref<engine::Object> Target;
    engine::Vector3 Offset{0, 140, 0};

    const GetValueFunc& ValueFunc() const { return m_Value_; }
    void SetValueFunc(GetValueFunc func) { m_Value_ = std::move(func); }
    const GetValueMaxFunc& ValueMaxFunc() const { return m_ValueMax_; }
    void SetValueMaxFunc(GetValueMaxFunc func) { m_ValueMax_ = std::move(func); }
    const ChangeSpriteFunc& ChangeSprite() const { return m_ChangeSprite_; }
    void SetChangeSprite(ChangeSpriteFunc func) { m_ChangeSprite_ = std::move(func); }
    const OnGaugeZeroFunc& OnFrontGaugeZero() const { return m_OnFrontGaugeZero_; }
    void SetOnFrontGaugeZero(OnGaugeZeroFunc func) { m_OnFrontGaugeZero_ = std::move(func); }
    const OnGaugeZeroFunc& OnBackGaugeZero() const { return m_OnBackGaugeZero_; }
    void SetOnBackGaugeZero(OnGaugeZeroFunc func) { m_OnBackGaugeZero_ = std::move(func); }
    const CheckGaugeZeroFunc& CheckGaugeZero() const { return m_CheckGaugeZero_; }
    void SetCheckGaugeZero(CheckGaugeZeroFunc func) { m_CheckGaugeZero_ = std::move(func); }
    bool FollowTarget() const { return m_FollowTarget_; }
    void SetFollowTarget(bool follow) { m_FollowTarget_ = follow; }
    bool DestroyEndFollow() const { return m_DestroyEndFollow_; }
    void SetDestroyEndFollow(bool destroy) { m_DestroyEndFollow_ = destroy; }

    /// Freezes the gauge before an appear animation; the images found now start empty.
    void SetInStartWait();
    /// Empties both fills and fills the front up by 0.05 a frame (frames, not animation time); the
    /// regular update resumes in the frame the bar is full.
    void SetInAnimation();
    /// Shows the current fraction at once, in the first frame in which the front image is found.
    void ReloadAnimation();
    /// Alpha to 1 (in) or 0 (out) over 0.5 animation seconds.
    void FadeIn();
    void FadeOut();

    /// What the update aims the front fill at: 1 unless both value callbacks are set, 0 for a
    /// maximum of 0 or less.
    float TargetRate() const;
    bool InAnimation() const { return m_InAnimation_; }
    engine::Image* FrontImage() const { return m_Front_.Get(); }
    engine::Image* BackImage() const { return m_BackGauge_.Get(); }

    void ReadFields(const engine::FieldReader& fields) override;
    void WriteFields(engine::FieldWriter& fields) const override;

protected:
    void TvStart() override;
    void TvUpdate() override;
    void TvDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The image of the direct child of the name, else the first found depth first below each child.
    static engine::Image* GetImageAtName(std::string_view vname, const engine::Object& t);
    /// Finds the images still missing; the ones found now get fill 0 when empty is set.
    void FindMissingImages(bool empty);
    void FillUpdate();
    void UpdateBackFill(float step);
    /// Zero callbacks fire back first; false when a callback destroyed the gauge.
    bool FireZeroCallbacks();
    /// The flash and additive-colour animation of the front image go on and off with the gauge.
    void SwitchFrontEffects(bool enabled);
    engine::Routine FillUp();
    engine::Routine Reload();

    bool m_FollowTarget_ = false;
    bool m_InAnimation_ = false;
    bool m_DestroyEndFollow_ = false;
    float m_Wait_ = 0;
    float m_PrevRate_ = 1;
    engine::Ref<engine::Image> m_Front_;
    engine::Ref<engine::Image> m_BackGauge_;
    GetValueMaxFunc m_ValueMax_;
    GetValueFunc m_Value_;
    ChangeSpriteFunc m_ChangeSprite_;
    OnGaugeZeroFunc m_OnFrontGaugeZero_;
    OnGaugeZeroFunc m_OnBackGaugeZero_;
    CheckGaugeZeroFunc m_CheckGaugeZero_;
};
