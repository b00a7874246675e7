#pragma once
// The taps on the event episode page's buttons: a playable episode closes the event top and opens its
// route map.

#include "quest/menus/EpisodeRowsInputListener.h"

class EventEpisodeListPage_InputListener final : public EpisodeRowsInputListener {
protected:
    void SetUp() override;
};
