#pragma once
// The cache clear result's OK and back key.

#include "shell/InputListener.h"

class CacheClearResultInputListener final : public InputListener {
protected:
    void SetUp() override;
};
