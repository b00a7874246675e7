#pragma once
// Input of the image viewer: close, pan, hide the controls, open and close the menu; the back key
// closes the viewer when it is the topmost popup.

#include "shell/InputListener.h"

class ImageViewer_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
