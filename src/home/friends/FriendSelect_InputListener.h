#pragma once
// The support selection's close, display, arrow and attribute buttons and its back key.

#include "shell/InputListener.h"

class FriendSelect_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
