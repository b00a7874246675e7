#pragma once
// The header's buttons: the catalog of passed episodes and the jump to the latest main-story episode.

#include "shell/InputListener.h"

class QuestMapHeader_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
