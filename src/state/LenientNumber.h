#pragma once
// Whole numbers of the answer records, which carry them as decimal text.

#include "net/WireTypes.h"

#include <cstdint>

/// A decimal 32-bit integer; none or anything else reads as 0.
int32_t ParseInt32Leniently(const net::wire::Text& text);
