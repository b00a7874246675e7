#pragma once
// The base of a reward card in the draw's presentation templates, and the presentation's skip switch
// for animation events. The templates and their animation events call these; no code makes a card.

#include "engine/AnimationEventReceiver.h"
#include "engine/Component.h"
#include "shell/ViewBase.h"

#include <functional>
#include <memory>
#include <string>

class TemporaryReward;

class GachaBase : public ViewBase, public engine::AnimationEventReceiver {
public:
    static constexpr const char* NameTemplate = "Download/UiScene/Pack_Gacha/Prefab/Name.prefab";
    static constexpr const char* DropSe = "se_mnu_gacha_dropStart";
    static constexpr const char* EndState = "EndLoop";

    std::shared_ptr<const TemporaryReward> Rewoard;
    /// Run once when the card's animation reaches its end state; the card then goes.
    std::function<void()> EndFunc;

    void DisableElement();
    void DisableCharacter();
    /// A random appearance voice of the character and, over "chara_text", its line of the same index.
    void SetupCharaVoiceAndText(const std::string& resId);
    void SetNameBelt(const std::string& name);
    void SetNext();
    /// An invisible tap area over the card that moves it on.
    void AddNextButton();
    /// The operations above by name; the two that take a text take the event's.
    bool OnAnimationEvent(const engine::AnimationEvent& event) override;

protected:
    void Start() override;

private:
    engine::Routine WaitForEnd();
    engine::Object* NameLabel(const std::string& text, engine::Object& parent, engine::Vector3 at);
};

class GachaAll final : public engine::Component, public engine::AnimationEventReceiver {
public:
    /// The presentation's skip button is left as it is.
    void SetSkipEnable();
    bool OnAnimationEvent(const engine::AnimationEvent& event) override;
};
