/*
 * Turns a motion name into a frame count and a time per picture, then flips that motion's pictures
 * on one UI image. LoadSprite has to run first, because it fills the motion list that SetMotion
 * checks names against. SetMotion resets the clock that Update advances; FrameAt turns the time
 * into a picture number and Show puts that picture up. Show also keeps the number, so its callers
 * can skip a picture already shown.
 */
#include "script/CharacterBodyImage.h"

#include "content/AssetBundleCache.h"
#include "content/OwnMaterial.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "script/CharaMotionSpriteResouces.h"
#include "script/MotionSpritePrimitive.h"
#include "shell/TimeUtil.h"
#include "ui/SceneObjectExtentions.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

namespace {

// The repeat part is optional so that a body without rules of its own keeps the flag its caller
// set.
struct Pace {
    std::optional<bool> repeat;  // none: the repeat flag stays as it is
    int32_t framesPerPicture;
};

bool IsOneOf(std::string_view motion, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), motion) != names.end();
}

/// Player characters and enemies pace their motions by name; every other body shows one picture per frame.
Pace PaceOf(std::string_view charaName, std::string_view motion) {
    const char kind = charaName.empty() ? '\0' : charaName.front();
    // Names are compared whole: for a 'c' body "atk" plays once at 2 frames per picture, while
    // "atk2" falls through to once at 3.
    if (kind == 'c') {
        if (IsOneOf(motion, {"wait", "walk"})) return {true, 3};
        if (IsOneOf(motion, {"back", "pose"})) return {true, 2};
        if (motion == "jump") return {false, 1};
        if (IsOneOf(motion, {"atk", "land"})) return {false, 2};
        if (motion == "step") return {true, 1};
        return {false, 3};
    }
    if (kind == 'm') return {IsOneOf(motion, {"wait", "step"}), 3};
    return {std::nullopt, 1};
}

constexpr std::array<std::string_view, 5> AlphaVariantMaterials = {"NormalAdd", "NormalMul", "DefaultUIScreenMaterial",
                                                                    "DefaultUIMaterial", "EffectDefault"};

}  // namespace

// Without the image the motion clock still runs: Show notes the frame number and returns before
// drawing.
void CharacterBodyImage::SetUp() {
    if (engine::Object* image = GetObject().Find("Body/Image")) m_Image_ = image->GetComponent<engine::Image>();
    if (!m_Image_) engine::Log(engine::LogLevel::Error, GetObject().Path() + ": the sprite body has no image \"Body/Image\"");
}

CharaMotionSpriteResouces* CharacterBodyImage::Cache() {
    if (!cache_) cache_ = CharaMotionSpriteResouces::GetInstance();
    return cache_.Get();
}

void CharacterBodyImage::LoadSprite(const std::string& name) {
    m_CharaName_ = name;
    CharaMotionSpriteResouces* cache = Cache();
    if (!cache) {
        engine::Log(engine::LogLevel::Error, GetObject().Path() + ": no motion cache \"CharaMotionSpriteResouces\" for " + name);
        motions_.clear();
        return;
    }
    cache->LoadMotionSprite(name);
    motions_ = cache->GetCharaMotionNames(name);
    // The image offset becomes half the height of frame 1, so a height of 80 gives 40. "step"
    // counts only when the character has no "wait".
    for (const char* first : {"wait", "step"}) {
        if (std::find(motions_.begin(), motions_.end(), first) == motions_.end()) continue;
        if (const auto frame = cache->GetMotionSpritePrimitive(name, first, 1)) m_ImagePositionOffset_.y = frame->Rect().height / 2;
        break;
    }
}

void CharacterBodyImage::SetMotion(const std::string& motionName, float /*startTime*/) {
    CharaMotionSpriteResouces* cache = Cache();
    // An unknown name leaves the running motion, its time and its queue untouched.
    if (!cache || std::find(motions_.begin(), motions_.end(), motionName) == motions_.end()) return;
    m_MotionName_ = motionName;
    m_MotionTime_ = m_MotionPrevTime_ = 0;
    const Pace pace = PaceOf(m_CharaName_, motionName);
    if (pace.repeat) m_MotionRepeat_ = *pace.repeat;
    m_MotionFrame_ = cache->GetMotionFrame(m_CharaName_, motionName);
    ApplyPace(pace.framesPerPicture);
    // Show reads the motion name and the frame count, so both are set before it; with a count of 0
    // the former picture stays up.
    Show(1);
    defaultSprite_ = cache->GetMotionSpritePrimitive(m_CharaName_, motionName, 1);
}

// A 'c' body's "wait" takes 3 frames per picture: the span is about 0.1 seconds, and 4 pictures
// last about 0.4 seconds.
void CharacterBodyImage::ApplyPace(int32_t framesPerPicture) {
    m_MotionSpan_ = static_cast<float>(framesPerPicture) * FrameTime;
    m_MotionDuration_ = m_MotionSpan_ * static_cast<float>(m_MotionFrame_);
}

void CharacterBodyImage::SetMotionSpanFrame(int32_t frames) {
    if (frames <= 0) {
        // The frame index divides by the span.
        engine::Log(engine::LogLevel::Warning,
                    GetObject().Path() + ": " + std::to_string(frames) + " frames per picture, 1 taken instead");
        frames = 1;
    }
    ApplyPace(frames);
}

void CharacterBodyImage::SetMotionSecTime(float seconds) {
    // Both times move together, so Update waits a whole span from here before it looks for the
    // next picture.
    m_MotionTime_ = m_MotionPrevTime_ = seconds;
    if (const int32_t frame = FrameAt(seconds); frame != m_NowIndex_) Show(frame);
}

bool CharacterBodyImage::IsMotionEnd(std::string_view motionName) const {
    return m_MotionName_ != motionName || IsMotionEnd();
}

void CharacterBodyImage::SpriteImageChange(const std::string& name) {
    m_CharaName_ = name;
    if (const int32_t frame = FrameAt(m_MotionTime_); frame != m_NowIndex_) Show(frame);
}

int32_t CharacterBodyImage::FrameAt(float seconds) const {
    constexpr int32_t PastAny = std::numeric_limits<int32_t>::max();
    // The added half rounds to the nearest picture, so a clock a hair short of a boundary still
    // gets the next one: with a span of 0.1, time 0.099 gives 1.49 and frame 2, time 0.04 gives
    // 0.9 and frame 1.
    const double index = static_cast<double>(seconds) / m_MotionSpan_ + 0.5;
    // Not-a-number and times beyond any frame number land past the last frame, where nothing changes.
    if (!(index < static_cast<double>(PastAny - 1))) return PastAny;
    if (index < -static_cast<double>(PastAny)) return 0;
    return static_cast<int32_t>(index) + 1;
}

void CharacterBodyImage::Show(int32_t k) {
    // Past the last frame nothing changes, so the last picture stays up while the clock runs on.
    if (k > m_MotionFrame_) return;
    m_NowIndex_ = k;
    CharaMotionSpriteResouces* cache = Cache();
    engine::Image* image = m_Image_.Get();
    if (!cache || !image || k < 1) return;
    const auto frame = cache->GetMotionSpritePrimitive(m_CharaName_, m_MotionName_, k);
    if (!frame) return;
    // Frame 0 is not drawn; its rectangle is the origin against which the others are placed.
    const auto anchor = cache->GetMotionSpritePrimitive(m_CharaName_, m_MotionName_, 0);
    const std::shared_ptr<engine::Sprite>& sprite = frame->Sprite();
    image->SetSprite(sprite);
    // Without a picture the image would draw a plain rectangle.
    image->SetEnabled(sprite != nullptr);
    if (const auto alpha = frame->Alpha())
        if (engine::Material* own = OwnMaterial::ForWrite(*image, AlphaTextureProperty))
            own->SetTexture(AlphaTextureProperty, alpha->texture);
    if (!sprite) return;
    const float w = sprite->rect.width, h = sprite->rect.height;
    if (auto* rect = image->GetComponent<engine::RectTransform>()) rect->SetSizeDelta({w, h});
    const engine::Rect origin = anchor ? anchor->Rect() : engine::Rect{};
    engine::Object& node = image->GetObject();
    // The pivot shifts the node by its distance from the picture's centre. With x 10, origin x 4
    // and width 40, a pivot of 0.5 gives 6 and a pivot of 0 gives 26.
    node.SetLocalPosition({frame->Rect().x - origin.x + w / 2 - sprite->pivot.x * w,
                           frame->Rect().y - origin.y + h / 2 - sprite->pivot.y * h, node.LocalPosition().z});
}

void CharacterBodyImage::Update() {
    if (m_MotionName_.empty() || m_MotionStop_) return;
    if (m_MotionDuration_ <= m_MotionTime_) {
        // The callback runs first, so a motion it queues in NextMotion starts in this same update.
        if (m_MotioinEndFunc_) m_MotioinEndFunc_();
        if (!NextMotion.empty()) {
            SetMotion(NextMotion, 0);
            // Overrides the repeat that SetMotion took from the motion's name.
            m_MotionRepeat_ = NextMotionRepeat;
            NextMotion.clear();
            NextMotionRepeat = false;
        } else if (m_MotionRepeat_) {
            m_NextRepeat_ = true;
        } else if (m_EndDestroy_) {
            GetRuntime().Destroy(GetObject());
        }
    } else if (m_MotionSpan_ <= (m_MotionTime_ - m_MotionPrevTime_) + 0.01f) {
        // The 0.01 seconds in the test let the switch happen when the summed steps end just below
        // the span; without them the picture would wait one more update.
        m_MotionPrevTime_ = m_MotionTime_;
        if (const int32_t frame = FrameAt(m_MotionTime_); frame != m_NowIndex_) Show(frame);
    }
    if (m_NextRepeat_) {
        m_NextRepeat_ = false;
        // A repeat starts from exactly 0 and returns before the clock advances; the time run past
        // the end is dropped.
        m_MotionTime_ = m_MotionPrevTime_ = 0;
        Show(1);
        return;
    }
    m_MotionTime_ += m_MotionSpeed_ * TimeUtil::AnimationTimestep();
}

void CharacterBodyImage::SetMaterial(const std::string& materialName) {
    std::string name = materialName;
    if (std::find(AlphaVariantMaterials.begin(), AlphaVariantMaterials.end(), name) != AlphaVariantMaterials.end())
        name += AlphaVariantSuffix;
    engine::Image* image = m_Image_.Get();
    if (!image) return;
    auto material = AssetBundleCache::GetMaterial(std::string(MaterialFolder) + name + ".mat");
    if (!material) engine::Log(engine::LogLevel::Warning, GetObject().Path() + ": no material " + name);
    image->SetMaterial(std::move(material));
    // The new material carries the shown frame's alpha texture too.
    if (image->GetSprite() && m_NowIndex_ >= 1) Show(m_NowIndex_);
}

void CharacterBodyImage::SetMaterialColor(engine::Color color) {
    if (engine::Image* image = m_Image_.Get()) SceneObjectExtentions::SetMultiplicativeColor(image->GetObject(), color);
}

engine::Color CharacterBodyImage::GetMaterialColor() const {
    const engine::Image* image = m_Image_.Get();
    return image ? SceneObjectExtentions::GetMultiplicativeColor(image->GetObject()) : engine::Color::White();
}

void CharacterBodyImage::SetMaterialAddiveColor(engine::Color color) {
    if (engine::Image* image = m_Image_.Get()) SceneObjectExtentions::SetAdditiveColor(image->GetObject(), color);
}

engine::Color CharacterBodyImage::GetMaterialAddiveColor() const {
    const engine::Image* image = m_Image_.Get();
    return image ? SceneObjectExtentions::GetAddiveColor(image->GetObject()) : engine::Color::Clear();
}

engine::Vector3 CharacterBodyImage::GetHitLocalPosition() const {
    if (m_HitPostition_) return m_HitPostition_();
    return GetObject().LocalPosition() + m_HitPositionOffset_ + m_ImagePositionOffset_;
}

void CharacterBodyImage::OnDestroy() {
    // The copies are reached through the image reference, so they are destroyed before it is
    // cleared.
    if (engine::Image* image = m_Image_.Get()) OwnMaterial::DestroyCopies(image->GetObject(), false);
    if (engine::Object* shadow = ShadowObject()) OwnMaterial::DestroyCopies(*shadow, false);
    m_MotioinEndFunc_ = nullptr;
    m_HitPostition_ = nullptr;
    m_Image_ = nullptr;
    defaultSprite_.reset();
}
