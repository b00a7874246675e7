/*
 * Places a repeating sprite effect through CharacterManager and hands it back as a
 * WaitingAnimation, through which the caller sets the motion time and asks for the next one.
 */
#include "script/EffectWaitingAnimation.h"

#include "content/CharacterResource.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "script/CharacterBodyImage.h"
#include "script/CharacterManager.h"
#include "shell/TimeUtil.h"

namespace {

// Refers to the effect's body without owning it. Once the body is gone, setting the time does
// nothing and the next time is empty.
class PlacedEffect final : public WaitingAnimation {
public:
    explicit PlacedEffect(CharacterBodyImage& body) : body_(body) {}
    void SetMotionTime(float seconds) override {
        if (CharacterBodyImage* body = body_.Get()) body->SetMotionSecTime(seconds);
    }
    std::optional<float> NextMotionTime() const override {
        const CharacterBodyImage* body = body_.Get();
        if (!body) return std::nullopt;
        // Only computes the time one animation step ahead; the body does not move until
        // SetMotionTime is called.
        return body->MotionSecTime() + TimeUtil::AnimationTimestep();
    }

private:
    engine::Ref<CharacterBodyImage> body_;
};

}  // namespace

std::unique_ptr<WaitingAnimation> EffectWaitingAnimation::Place(engine::Object& parent, float motionTime) {
    CharacterManager* manager = CharacterManager::getInstance();
    if (!manager) {
        engine::Log(engine::LogLevel::Warning, "waiting animation: no character manager");
        return nullptr;
    }
    engine::Object* effect = manager->LoadCharacterEx("e", EffectId, Material, Motion, &parent);
    auto* body = effect ? effect->GetComponent<CharacterBodyImage>() : nullptr;
    if (!body) return nullptr;
    body->SetMotionRepeat(true);
    body->SetMotionSpanFrame(FramesPerPicture);
    // LoadCharacterEx started the motion at 0, so the wanted time is set afterwards, once repeat
    // and frame span are in place.
    body->SetMotionSecTime(motionTime);
    return std::make_unique<PlacedEffect>(*body);
}

engine::Routine EffectWaitingAnimation::Preload() {
    // Must use the same type and id as Place, since LoadCharacterEx forms the sprite's resource
    // name from them.
    return CharacterResource::Preload(CharacterManager::ResourceName("e", EffectId));
}
