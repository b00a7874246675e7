#pragma once
// The released-episode popup's OK button, back key and episode taps; a playable episode closes the
// popup and opens its route map in place of any open one.

#include "quest/menus/EpisodeRowsInputListener.h"

class ReleaseEpisode_InputListener final : public EpisodeRowsInputListener {
protected:
    void SetUp() override;
};
