#pragma once
// The older fade panel: fades in and out on the animation step and calls back at the end.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

#include <functional>

namespace engine {
class Object;
}  // namespace engine

/// Its panel is an instance of the built-in "Prefabs/Common/FadePanel" under its object. Main thread only.
class FadeSystem : public engine::Component {
public:
    static constexpr const char* FadePanelPath = "Prefabs/Common/FadePanel";

    /// The live instance: the last one created, until it is destroyed.
    static FadeSystem* GetInstance() { return instance_; }

    /// Fades the panel from startColor down to transparent, then hides it. A running fade is replaced.
    void FadeIn(engine::Color startColor, std::function<void()> callback, float time);
    /// Fades the panel from startColor's r, g, b at alpha 0 up to opaque, where it stays. Ignored
    /// (apart from showing the panel) while a fade runs.
    void FadeOut(engine::Color startColor, std::function<void()> callback, float time);
    /// The panel's multiplicative colour ("_Color").
    void SetScreenOverlayColor(engine::Color color);
    bool IsFade() const { return isFade_; }
    ~FadeSystem() override;

    engine::Object* FadePanel() const { return m_FadePanel_.Get(); }
    engine::Color Color() const { return col_; }

protected:
    void SetUp() override;
    void OnDestroy() override;

private:
    engine::Routine FadeInRoutine();
    engine::Routine FadeOutRoutine();
    void ShowPanel(bool shown);
    void PaintPanel();
    /// The alpha change of one animation step.
    float Step() const;

    inline static FadeSystem* instance_ = nullptr;
    engine::Ref<engine::Object> m_FadePanel_;
    bool isFade_ = false;
    engine::Color col_{0, 0, 0, 1};
    float fadeTime_ = 0.5f;
    std::function<void()> callBackFunc_;
    engine::RoutineId routine_ = 0;
};
