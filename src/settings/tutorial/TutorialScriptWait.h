#pragma once
// The shell's tutorial wait answered by the tutorial command set of the scene's script player.

#include "shell/TutorialWait.h"

class TutorialScriptWait final : public TutorialWait {
public:
    void Release() override;
    void PauseEnd() override;
};
