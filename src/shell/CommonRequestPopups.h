#pragma once
// The request layer's message and retry popups, shown as common popups. The indicator keeps the
// request layer's own view-less default.

#include "net/request/RequestPopups.h"

class CommonRequestPopups final : public RequestPopups {
public:
    /// An unknown node name is logged and opens nothing.
    void OpenMessage(const MessagePopup& popup, Action ok) override;
    void OpenRetry(bool errorRoot, std::function<void()> retry) override;
};
