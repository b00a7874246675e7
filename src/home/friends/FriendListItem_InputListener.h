#pragma once
// The row's own button, the long-press areas of the leader and its stone.

#include "shell/InputListener.h"

class FriendListItem_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
