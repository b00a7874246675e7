#pragma once
// The gacha scene's back key: home, but only with no open main menu, no popup and no draw results.

#include "shell/InputListener.h"

class GachaInputListener final : public InputListener {
public:
    static constexpr const char* ResultName = "System_GachaResult";

    /// Whether the back key would leave the scene now.
    static bool BackAllowed();

protected:
    void SetUp() override;
};
