#pragma once
// The cache clear confirmation's yes, no and back key.

#include "shell/InputListener.h"

class CacheClearConfirmInputListener final : public InputListener {
protected:
    void SetUp() override;
};
