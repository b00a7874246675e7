#pragma once
// The one full-screen fade image that action scripts fade in and out and the scene switcher hides.

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SingletonComponent.h"
#include "ui/extensions/ScreenFade.h"

namespace engine {
class Object;
}  // namespace engine

/// Lives on an object whose child "Image" is the full-screen image. Registered as the ScreenFade of
/// the scene switcher while it is the instance. Main thread only.
class FadeManager : public SingletonComponent<FadeManager>, public ScreenFade {
public:
    /// The multiplicative colour ("_Color") of the image.
    void SetColor(engine::Color color);
    /// Shows the image and fades it from transparent to opaque over seconds, cancelling a running fade.
    void FadeOut(float time);
    /// Shows the image and fades it from opaque to transparent over seconds, cancelling a running fade.
    void FadeIn(float time);
    /// While the image is shown: until the frame after its fade has ended, or a Cleanup.
    bool IsActive() const;
    void Cleanup() override;

    engine::Object* Image() const { return image_.Get(); }

protected:
    void SetUpInstance() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Fade(float from, float to, float time);

    engine::Ref<engine::Object> image_;
};
