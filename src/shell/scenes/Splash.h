#pragma once
// The first scene: the logo and then the caution screen, each faded in and out through a white
// cover, then the title. A tap shortens the caution screen.

#include "engine/Ref.h"
#include "shell/ViewBase.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine
class SplashFade;

struct Splash_NodeGroup {
    Splash_NodeGroup() = default;
    explicit Splash_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> AwakeCaution;  ///< "Ref_AwakeCaution"
    engine::Ref<engine::Object> TvLogo;        ///< "Ref_Tv_Logo"
    engine::Ref<SplashFade> Fade;              ///< "Ref_Fade"
    engine::Ref<engine::Button> FadeButton;    ///< the cover's button
};

class Splash final : public ViewBase {
public:
    enum class FadeSeq { None = 0, TvLogoStart = 1, TvLogoFadeOut = 2, AwakeCautionFadeOut = 3, LogoEnd = 4 };
    /// Seconds the caution screen stays once it has faded in.
    static constexpr float AWAKE_CAUTION_DISP_TIME = 5.0f;

    /// The tap: in the caution wait, the caution fades out in the next frame; otherwise nothing.
    void OnSkip();

    FadeSeq Phase() const { return m_FadeSeq; }
    const Splash_NodeGroup& NodeGroup() const { return m_NodeGroup; }

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    void SetUp() override;
    void Start() override;
    void Update() override;

private:
    void TvLogoFadeInComplete();
    void TvLogoFadeOutComplete();
    void AwakeCautionFadeInComplete();
    void AwakeCautionFadeOutComplete();
    bool LogoAnimationPlayed() const;
    /// The fade completions, guarded against the view's destruction.
    std::function<void()> Then(void (Splash::*step)());

    Splash_NodeGroup m_NodeGroup;
    FadeSeq m_FadeSeq = FadeSeq::None;
    float m_WaitTime = 0;
};
