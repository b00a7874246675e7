#pragma once
// The episode list's tab buttons, close button and back key.

#include "shell/InputListener.h"

class EpisodeList_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
