/*
 * Holds one treasure-hunt period, parsing both its time texts once at construction.
 */
#include "state/session/TemporaryTreasureHunt.h"

TemporaryTreasureHunt::TemporaryTreasureHunt(int32_t id, const std::string& start_at, const std::string& end_at)
    : id_(id), start_at_(ParseDateTimeLeniently(start_at)), end_at_(ParseDateTimeLeniently(end_at)) {}
