#pragma once
// Input of the awakening material selection: close, confirm, the back key while the popup is the
// topmost one, and the taps on the material thumbnails.

#include "shell/InputListener.h"

class AwakeningMaterialSelectInputListener final : public InputListener {
protected:
    void SetUp() override;
};
