#pragma once
// The splash's full-screen cover: fades between transparent and opaque in its own colour.

#include "engine/Component.h"
#include "engine/Math.h"

#include <functional>

/// On an object with an image. The fade advances with the scaled frame time.
class SplashFade final : public engine::Component {
public:
    /// Seconds of one fade.
    static constexpr float FADE_TIME = 0.45f;

    /// The cover from opaque to transparent; action runs when it ends.
    void FadeIn(std::function<void()> action);
    /// The cover from transparent to opaque; action runs when it ends.
    void FadeOut(std::function<void()> action);
    /// The red, green and blue of the cover; its alpha stays the fade's.
    void SetColor(engine::Color color);
    float Alpha() const { return alpha_; }
    bool Fading() const { return fading_; }

protected:
    void SetUp() override;
    void Update() override;

private:
    void Begin(float from, float to);
    void Apply();

    engine::Color m_Color{1, 1, 1, 1};
    std::function<void()> m_FadeInComplete;
    std::function<void()> m_FadeOutComplete;
    float from_ = 1;
    float to_ = 1;
    float alpha_ = 1;
    float elapsed_ = 0;
    bool fading_ = false;
};
