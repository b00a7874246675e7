#pragma once
// The opening animation of the first run, shown above the download popup with the title music.

#include "content/download/DownloadOpeningView.h"

class DownloadAnim final : public DownloadOpeningView {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_OpeningAnimation";
    static constexpr const char* WideTemplate = "OpeningAnimation_16_9.prefab";
    static constexpr const char* NarrowTemplate = "OpeningAnimation_4_3.prefab";
    /// Main canvases wider than this (width over height) take the wide template.
    static constexpr float WideAspect = 1.6f;
    static constexpr const char* Music = "bgm001";

    /// Under parent; endAction runs once when the animation has played through. nullptr (logged)
    /// when the template cannot be loaded.
    static DownloadAnim* Create(engine::Object* parent, std::function<void()> endAction);
    /// The template for the main canvas's size.
    static const char* TemplateFor(float width, float height);

protected:
    void Update() override;
    /// The animation drives the scale; the view keeps its own at 1.
    void LateUpdate() override;
};
