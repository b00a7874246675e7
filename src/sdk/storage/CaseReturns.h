#pragma once
// Starts a matcher whose cases produce a TResult.

#include "sdk/storage/CaseMatcher.h"

#include <utility>

namespace Tessera {

template <class TResult>
class CaseReturns {
public:
    /// The candidate types are given: CaseReturns<std::string>::When<int32_t>(1, "one"). The arguments
    /// are those of any When of CaseMatcher.
    template <class... Ts, class... Args>
    static CaseMatcher<TResult, Ts...> When(Args&&... args) {
        return CaseMatcher<TResult, Ts...>().When(std::forward<Args>(args)...);
    }
};

}  // namespace Tessera
