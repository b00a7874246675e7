#pragma once
// Input of the common popup: the shown node's OK, Yes, No and cancel buttons raise the popup's events,
// and the back key gives the node's fixed answer when the popup is the topmost one.

#include "shell/InputListener.h"

class CommonPopupInputListener final : public InputListener {
protected:
    void SetUp() override;
};
