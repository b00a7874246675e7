#pragma once
// The challenge list popup's close button and back key, its tabs, category icons, pager, receive-all
// and monster guide buttons.

#include "shell/InputListener.h"

class ChallengeList_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
