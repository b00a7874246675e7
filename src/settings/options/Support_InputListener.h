#pragma once
// The support menu's buttons and back key; setting it up lets back keys act again, also before the
// tutorial has been played.

#include "shell/InputListener.h"

class Support_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
