#pragma once
// The episode catalog's close button, tab buttons and back key.

#include "shell/InputListener.h"

class EpisodeCatalog_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
