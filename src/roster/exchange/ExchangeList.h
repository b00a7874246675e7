#pragma once
// The recipe list of one exchange shop, a popup over the screen that opens it. Not built yet: nothing
// opens.

#include "shell/PopupBase.h"

class MasterExchange;

/// Main thread only.
class ExchangeList final : public PopupBase {
public:
    /// The shop's list, unshown; the caller makes it appear. For now always nullptr (logged).
    static ExchangeList* Create(const MasterExchange& exchange);
};
