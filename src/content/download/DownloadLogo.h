#pragma once
// The title logo of the first run, shown after the opening animation; it fades out when it has played.

#include "content/download/DownloadOpeningView.h"

class DownloadLogo final : public DownloadOpeningView {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_TitleAnim";
    static constexpr const char* TemplatePath = "TitleAnim.prefab";
    static constexpr float FadeSeconds = 1;

    /// Under parent; endAction runs once when the logo has faded out. nullptr (logged) when the
    /// template cannot be loaded.
    static DownloadLogo* Create(engine::Object* parent, std::function<void()> endAction);

protected:
    void Update() override;

private:
    bool fading_ = false;
};
