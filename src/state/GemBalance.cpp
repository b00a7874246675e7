/*
 * Both functions go to one SeamRegistration slot, keyed by the GemBalance type.
 */
#include "state/GemBalance.h"

#include "state/SeamRegistration.h"

void SetGemBalance(GemBalance* balance) { SeamRegistration<GemBalance>::Set(balance); }

GemBalance& GetGemBalance() { return SeamRegistration<GemBalance>::Get(); }
