#pragma once
// Input of the sort popup: close, the toggles of its kind, the pulldown, decide, all off and all on,
// and the back key while the popup is the topmost one.

#include "shell/InputListener.h"

class SortingOrderInputListener final : public InputListener {
protected:
    void SetUp() override;
};
