#pragma once
// The friend search's close, display and tab buttons with its back key, and the id page's search
// and copy buttons.

#include "shell/InputListener.h"

class FriendSearch_InputListener final : public InputListener {
protected:
    void SetUp() override;
};

class FriendSearchByIdPage_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
