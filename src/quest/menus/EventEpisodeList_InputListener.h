#pragma once
// The event episode list's two tab buttons.

#include "shell/InputListener.h"

class EventEpisodeList_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
