#pragma once
// The follow offer's follow and not-follow buttons; no back key.

#include "shell/InputListener.h"

class FriendFollowConfirmAfterQuest_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
