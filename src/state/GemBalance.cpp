#include "state/GemBalance.h"

#include "state/SeamRegistration.h"

void SetGemBalance(const GemBalance* balance) { SeamRegistration<const GemBalance>::Set(balance); }

const GemBalance& GetGemBalance() { return SeamRegistration<const GemBalance>::Get(); }
