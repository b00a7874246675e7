#pragma once
// The sprite-frame body: one motion at a time played as a flip-book on the UI image "Body/Image",
// its frames taken from the scene's motion cache and advanced on the animation clock; at the end a
// queued motion follows, the motion repeats, or the object is destroyed.

#include "engine/Ref.h"
#include "script/CharacterBodyBehaviour.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {
class Image;
}
class CharaMotionSpriteResouces;
class MotionSpritePrimitive;

/// Shows nothing until LoadSprite and SetMotion have run. The motion's frames per picture and its
/// repeat follow from the first letter of the character name and the motion name.
class CharacterBodyImage final : public CharacterBodyBehaviour {
public:
    /// Seconds per animation frame: the single-precision constant, a hair under 1/30.
    static constexpr float FrameTime = 0.0333333f;
    /// The material names that are drawn with their "_AndAlpha" variant.
    static constexpr std::string_view AlphaVariantSuffix = "_AndAlpha";
    static constexpr std::string_view MaterialFolder = "Download/Other/Pack_Material/";
    static constexpr std::string_view AlphaTextureProperty = "_AlphaTex";

    /// Binds the body to a character and reads its frames into the scene's cache.
    void LoadSprite(const std::string& name);
    /// Starts the motion at its frame 1; the start time is not read. Nothing for a motion the
    /// character does not have.
    void SetMotion(const std::string& motionName, float startTime) override;
    std::string getMotionName() const override { return m_MotionName_; }
    std::vector<std::string> GetMotionNames() const override { return motions_; }
    /// Jumps to the time, showing the frame of that time when it is another.
    void SetMotionSecTime(float seconds) override;
    float MotionSecTime() const override { return m_MotionTime_; }
    float MotionSecTimeLength() const override { return m_MotionDuration_; }
    void SetMotionSpeed(float speed) override { m_MotionSpeed_ = speed; }
    float MotionSpeed() const override { return m_MotionSpeed_; }
    void SetMotionRepeat(bool repeat) override { m_MotionRepeat_ = repeat; }
    bool GetMotionRepeat(bool /*unused*/) const override { return m_MotionRepeat_; }
    void SetIsMotionEndDestroy(bool destroy) override { m_EndDestroy_ = destroy; }
    bool IsMotionEndDestroy() const override { return m_EndDestroy_; }
    bool IsMotionEnd() const override { return m_MotionDuration_ <= m_MotionTime_; }
    /// True for any other motion than the current one.
    bool IsMotionEnd(std::string_view motionName) const override;
    /// Stops or resumes the frame advance.
    void MotionStop(bool stop) { m_MotionStop_ = stop; }
    /// Animation frames per picture; 0 or below counts as 1 (logged).
    void SetMotionSpanFrame(int32_t frames);
    /// Shows another character's pictures at the same motion and time, from the next frame switch.
    void SpriteImageChange(const std::string& name);
    /// Runs at every frame step while the motion stands at its end.
    void setMotionEndEvent(std::function<void()> callback) { m_MotioinEndFunc_ = std::move(callback); }

    /// "NormalAdd", "NormalMul", "DefaultUIScreenMaterial", "DefaultUIMaterial" and "EffectDefault"
    /// take their "_AndAlpha" variant; the material comes from the material bundle.
    void SetMaterial(const std::string& materialName) override;
    /// "_Color" and "_AddiveColor" of the image's own material copy.
    void SetMaterialColor(engine::Color color) override;
    engine::Color GetMaterialColor() const override;
    void SetMaterialAddiveColor(engine::Color color) override;
    engine::Color GetMaterialAddiveColor() const override;

    /// The hit-position callback's answer when one is set; otherwise the local position plus the
    /// hit offset plus the image offset.
    engine::Vector3 GetHitLocalPosition() const override;
    void SetHitLocalPosition(engine::Vector3 offset) override { m_HitPositionOffset_ = offset; }
    engine::Vector3 GetHitLocalOffset() const { return m_HitPositionOffset_ + m_ImagePositionOffset_; }
    void SetFuncHitPosition(std::function<engine::Vector3()> hitPosition) { m_HitPostition_ = std::move(hitPosition); }

    engine::Image* Image() const { return m_Image_.Get(); }
    const std::string& CharaName() const { return m_CharaName_; }
    /// Frame 1 of the current motion.
    const std::shared_ptr<MotionSpritePrimitive>& DefaultSprite() const { return defaultSprite_; }
    /// The frame shown; -1 before the first.
    int32_t NowIndex() const { return m_NowIndex_; }

protected:
    void SetUp() override;
    void Update() override;
    void OnDestroy() override;

private:
    CharaMotionSpriteResouces* Cache();
    /// Frame k from 1; nothing for a frame past the last.
    void Show(int32_t k);
    /// The frame of the motion time; a frame past the last for times beyond any frame number.
    int32_t FrameAt(float seconds) const;
    void ApplyPace(int32_t framesPerPicture);

    engine::Ref<engine::Image> m_Image_;
    engine::Ref<CharaMotionSpriteResouces> cache_;
    std::string m_CharaName_;
    std::vector<std::string> motions_;
    std::string m_MotionName_;
    float m_MotionTime_ = 0;
    float m_MotionPrevTime_ = 0;
    float m_MotionSpan_ = FrameTime * 3;
    float m_MotionDuration_ = 0;
    int32_t m_MotionFrame_ = 0;
    int32_t m_NowIndex_ = -1;
    float m_MotionSpeed_ = 1;
    bool m_MotionRepeat_ = false;
    bool m_NextRepeat_ = false;
    bool m_MotionStop_ = false;
    bool m_EndDestroy_ = false;
    std::function<void()> m_MotioinEndFunc_;
    std::function<engine::Vector3()> m_HitPostition_;
    engine::Vector3 m_HitPositionOffset_;
    engine::Vector3 m_ImagePositionOffset_;
    std::shared_ptr<MotionSpritePrimitive> defaultSprite_;
};
