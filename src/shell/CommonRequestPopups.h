#pragma once
// The request layer's popups as the shell shows them: the blocking indicator view and the message
// and retry popups as common popups.

#include "net/request/RequestPopups.h"

class CommonRequestPopups final : public RequestPopups {
public:
    /// The view "NetworkIndicator" under the popup root, the waiting animation on its icon node. Its
    /// sequences end at once when the view is gone (closed with every popup at a scene switch), so
    /// that the call still ends and runs its handler.
    std::unique_ptr<IndicatorPopup> CreateIndicator() override;
    /// An unknown node name is logged and opens nothing.
    void OpenMessage(const MessagePopup& popup, Action ok) override;
    void OpenRetry(bool errorRoot, std::function<void()> retry) override;
};
