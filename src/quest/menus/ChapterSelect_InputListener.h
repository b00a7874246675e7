#pragma once
// The chapter select's close button, chapter entries and back key (while topmost); no sounds.

#include "shell/InputListener.h"

class ChapterSelect_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
