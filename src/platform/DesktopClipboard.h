#pragma once
// The desktop clipboard: the display's through SDL, or one kept in the process when there is no display.

#include <string>

namespace platform {

class DesktopClipboard {
public:
    DesktopClipboard() = default;
    DesktopClipboard(const DesktopClipboard&) = delete;
    DesktopClipboard& operator=(const DesktopClipboard&) = delete;
    ~DesktopClipboard();

    /// Main thread only: SDL's video part is started on first use.
    void SetText(const std::string& text);
    std::string Text();
    /// Whether the display's clipboard serves (known after the first use).
    bool UsesDisplay() const { return videoStarted_; }

private:
    bool StartVideo();

    bool videoTried_ = false;
    bool videoStarted_ = false;
    std::string ownText_;
};

}  // namespace platform
