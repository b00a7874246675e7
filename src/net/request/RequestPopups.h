#pragma once
// The popups of game-server calls, which the shell owns: the blocking indicator with its loading icon,
// the small and middle message popups and the retry popup. Until the shell registers its popups at
// start-up, the indicator appears and disappears at once without a view and no message popup opens.

#include "state/SeamRegistration.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

/// The view of one request indicator (or UI-only indicator). Destroyed with its indicator.
class IndicatorPopup {
public:
    virtual ~IndicatorPopup() = default;
    /// Places the icon's motion at this position (seconds).
    virtual void SetIconMotionTime(float /*seconds*/) {}
    /// The icon's motion time plus one animation step; none once the icon is gone.
    virtual std::optional<float> NextIconMotionTime() const { return std::nullopt; }
    /// Starts the appear sequence (without animation); afterAppear runs once it has ended.
    virtual void Appear(std::function<void()> afterAppear) { afterAppear(); }
    /// Starts the disappear sequence unless one runs; afterDisappear runs once it has ended, before the
    /// view is destroyed.
    virtual void Disappear(std::function<void()> afterDisappear) { afterDisappear(); }
};

/// A message popup that is open, as its button action sees it.
class OpenedPopup {
public:
    virtual ~OpenedPopup() = default;
    /// Starts closing it; afterGone runs once it has disappeared.
    virtual void Close(std::function<void()> afterGone = {}) = 0;
};

enum class PopupWindow { Small, Middle };

struct MessagePopup {
    /// "PopUp/PopUpWindow_Small.prefab" or "PopUp/PopUpWindow_Middle.prefab".
    PopupWindow window = PopupWindow::Middle;
    /// The node shown is "Ref_" followed by this name ("SystemErrorOk").
    std::string node;
    /// Moved under the error popup root, above every ordinary popup.
    bool errorRoot = false;
    /// When set, the popup passes the first text under its node through it (the placeholders).
    std::function<std::string(const std::string&)> fillText;
};

class RequestPopups {
public:
    using Action = std::function<void(OpenedPopup&)>;

    virtual ~RequestPopups() = default;
    /// A new indicator view under the popup root. Never null.
    virtual std::unique_ptr<IndicatorPopup> CreateIndicator() { return std::make_unique<IndicatorPopup>(); }
    /// Opens the popup; ok runs when its button is pressed.
    virtual void OpenMessage(const MessagePopup& /*popup*/, Action /*ok*/) {}
    /// The small node "SystemErrorRetry": Yes closes it and runs retry once it is gone, No switches to
    /// the title scene (forced) and closes it.
    virtual void OpenRetry(bool /*errorRoot*/, std::function<void()> /*retry*/) {}
};

/// nullptr restores the default; the popups must outlive their registration.
inline void SetRequestPopups(RequestPopups* popups) { SeamRegistration<RequestPopups>::Set(popups); }
inline RequestPopups& GetRequestPopups() { return SeamRegistration<RequestPopups>::Get(); }
