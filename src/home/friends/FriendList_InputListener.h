#pragma once
// The friend lists' close, display, tab and arrow buttons and the back key.

#include "shell/InputListener.h"

class FriendList_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
