#pragma once
// The episode button's tap: runs the button's click action when one is set.

#include "shell/InputListener.h"

class EpisodeListButton_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
