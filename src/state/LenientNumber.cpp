/*
 * Absent text and text that does not parse both come out as 0.
 */
#include "state/LenientNumber.h"

#include "sdk/core/TryParseInt32.h"

int32_t ParseInt32Leniently(const net::wire::Text& text) {
    return text ? Tessera::TryParseInt32(*text).value_or(0) : 0;
}
