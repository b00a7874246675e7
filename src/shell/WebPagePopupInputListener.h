#pragma once
// The web page popups' close button and back key.

#include "shell/InputListener.h"

class WebPagePopupInputListener final : public InputListener {
protected:
    void SetUp() override;
};
