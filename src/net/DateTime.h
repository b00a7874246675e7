#pragma once
// Plain date-times of the server's clock, compared without time-zone conversion.

#include "net/WireTypes.h"

#include <date/date.h>

#include <chrono>
#include <optional>
#include <string_view>

using DateTime = date::local_time<std::chrono::microseconds>;

/// Midnight of January 1 of year 1: what a date that does not parse reads as.
DateTime ZeroDateTime();
/// "yyyy-MM-dd HH:mm:ss" (or with "T", or a date alone); none for anything else.
std::optional<DateTime> TryParseDateTime(std::string_view text);
/// TryParseDateTime, where none or anything else gives the zero date.
DateTime ParseDateTimeLeniently(const net::wire::Text& text);
