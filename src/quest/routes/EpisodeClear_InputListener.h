#pragma once
// The episode-clear popup's OK button, which closes it.

#include "shell/InputListener.h"

class EpisodeClear_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
