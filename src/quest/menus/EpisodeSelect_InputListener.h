#pragma once
// The episode select's close button, episode taps and back key: the back key acts only while the
// select is the topmost popup and no story scene is on screen. No sounds.

#include "quest/menus/EpisodeRowsInputListener.h"

class EpisodeSelect_InputListener final : public EpisodeRowsInputListener {
protected:
    void SetUp() override;
};
