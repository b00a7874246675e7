#pragma once
// The badge state kept between answers of the game server.

#include "state/SaveBadge.h"

/// One instance, created with the mirror and never replaced.
class SaveNotify {
public:
    SaveBadge Badge;
};
