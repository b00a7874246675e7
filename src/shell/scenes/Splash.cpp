/*
 * Runs the splash as a small state machine: Update starts a fade, and the fade's completion sets
 * the phase that Update handles next. While a fade runs, the phase is LogoEnd, in which Update
 * does nothing. The order is logo in, logo out, caution in, caution out, then the title scene.
 * Without a cover the completions are called directly, so the sequence still reaches its end.
 */
#include "shell/scenes/Splash.h"

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Runtime.h"
#include "shell/DeviceManager.h"
#include "shell/scenes/AccountScreens.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/SplashFade.h"
#include "shell/scenes/Splash_InputListener.h"

Splash_NodeGroup::Splash_NodeGroup(const engine::Object& root) {
    AwakeCaution = root.Find("Ref_AwakeCaution");
    TvLogo = root.Find("Ref_Tv_Logo");
    if (engine::Object* fade = root.Find("Ref_Fade")) {
        Fade = fade->GetComponent<SplashFade>();
        FadeButton = fade->GetComponent<engine::Button>();
    }
}

std::optional<InputListenerClass> Splash::InputListenerType() const {
    return InputListenerClass::Of<Splash_InputListener>();
}

void Splash::SetUp() {
    ViewBase::SetUp();
    DeviceManager::SetAppVersionName();
    m_NodeGroup = Splash_NodeGroup(GetObject());
    if (m_NodeGroup.TvLogo) m_NodeGroup.TvLogo->SetActive(true);
    if (m_NodeGroup.AwakeCaution) m_NodeGroup.AwakeCaution->SetActive(false);
    m_FadeSeq = FadeSeq::None;
}

void Splash::Start() {
    AppearImmediately();
    GetAccountScreens().Auth();
}

std::function<void()> Splash::Then(void (Splash::*step)()) {
    // The cover may finish its fade after this view is gone, so the step is reached through a
    // reference that is tested first, not through a bare this.
    return [self = engine::Ref<Splash>(this), step] {
        if (self) (self.Get()->*step)();
    };
}

void Splash::Update() {
    ViewBase::Update();
    SplashFade* fade = m_NodeGroup.Fade.Get();
    switch (m_FadeSeq) {
        case FadeSeq::None:
            m_FadeSeq = FadeSeq::TvLogoStart;
            [[fallthrough]];
        case FadeSeq::TvLogoStart:
            // The idle phase is set before the fade starts. Without a cover, TvLogoFadeInComplete
            // runs inside this call and sets TvLogoFadeOut; a later assignment would overwrite
            // that and stop the sequence.
            m_FadeSeq = FadeSeq::LogoEnd;
            if (fade) fade->FadeIn(Then(&Splash::TvLogoFadeInComplete));
            else TvLogoFadeInComplete();
            break;
        case FadeSeq::TvLogoFadeOut:
            if (!LogoAnimationPlayed()) break;
            m_FadeSeq = FadeSeq::LogoEnd;
            m_WaitTime = 0;
            if (fade) fade->FadeOut(Then(&Splash::TvLogoFadeOutComplete));
            else TvLogoFadeOutComplete();
            break;
        case FadeSeq::AwakeCautionFadeOut:
            m_WaitTime += GetRuntime().DeltaTime();
            if (m_WaitTime < AWAKE_CAUTION_DISP_TIME) break;
            m_FadeSeq = FadeSeq::LogoEnd;
            m_WaitTime = 0;
            if (fade) {
                // The cover is fully transparent here, so the change from white to black can't be
                // seen; the caution then fades to black.
                fade->SetColor({0, 0, 0, 1});
                fade->FadeOut(Then(&Splash::AwakeCautionFadeOutComplete));
            } else {
                AwakeCautionFadeOutComplete();
            }
            break;
        case FadeSeq::LogoEnd: break;
    }
}

bool Splash::LogoAnimationPlayed() const {
    const engine::Animator* animator = m_NodeGroup.TvLogo ? m_NodeGroup.TvLogo->GetComponent<engine::Animator>() : nullptr;
    // One full pass of the animation counts as played. A missing logo or animator counts too, or
    // the phase would wait forever.
    return !animator || animator->NormalizedTime() >= 1;
}

void Splash::TvLogoFadeInComplete() {
    m_FadeSeq = FadeSeq::TvLogoFadeOut;
    m_WaitTime = 0;
}

void Splash::TvLogoFadeOutComplete() {
    // The cover is opaque at this moment, which hides the swap of the two screens.
    if (m_NodeGroup.TvLogo) m_NodeGroup.TvLogo->SetActive(false);
    if (m_NodeGroup.AwakeCaution) m_NodeGroup.AwakeCaution->SetActive(true);
    if (m_NodeGroup.Fade) m_NodeGroup.Fade->FadeIn(Then(&Splash::AwakeCautionFadeInComplete));
    else AwakeCautionFadeInComplete();
}

void Splash::AwakeCautionFadeInComplete() {
    m_FadeSeq = FadeSeq::AwakeCautionFadeOut;
    m_WaitTime = 0;
}

void Splash::AwakeCautionFadeOutComplete() {
    if (auto* manager = Talvane::SceneManager::Instance()) manager->NextScene(SceneList::Scene::Title, false);
}

void Splash::OnSkip() {
    // Filling the wait time lets the next Update pass its check at once, however short the frame.
    // A tap during a fade is dropped because the phase is then LogoEnd.
    if (m_FadeSeq == FadeSeq::AwakeCautionFadeOut) m_WaitTime = AWAKE_CAUTION_DISP_TIME;
}
