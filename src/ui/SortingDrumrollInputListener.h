#pragma once
// Input of the sort-order picker: close, decide (which hands the selected row to the sort popup),
// and the back key while the picker is the topmost popup. The picker goes at once, without its out
// animation.

#include "shell/InputListener.h"

class SortingDrumrollInputListener final : public InputListener {
protected:
    void SetUp() override;
};
