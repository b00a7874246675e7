#pragma once
// Input of the favourites popup: close, the toggles, set, reset, and the back key while the popup is
// the topmost one.

#include "shell/InputListener.h"

class EnhancementFavoritesInputListener final : public InputListener {
protected:
    void SetUp() override;
};
