#pragma once
// Starts a matcher whose cases run callbacks.

#include "sdk/storage/CaseMatcher.h"

#include <utility>

namespace Tessera {

class CaseAction {
public:
    /// The candidate types are given: CaseAction::When<int32_t, Client*>(3, onDisconnect). The arguments
    /// are those of any When of CaseMatcher.
    template <class... Ts, class... Args>
    static CaseMatcher<void, Ts...> When(Args&&... args) {
        return CaseMatcher<void, Ts...>().When(std::forward<Args>(args)...);
    }
};

}  // namespace Tessera
