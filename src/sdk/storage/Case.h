#pragma once
// The matcher types of one arity: Case<T1, ..., TN>::ActionMatcher and ::ResultMatcher<TResult>.

#include "sdk/storage/CaseMatcher.h"

namespace Tessera {

template <class... Ts>
struct Case {
    using ActionMatcher = CaseMatcher<void, Ts...>;
    template <class TResult>
    using ResultMatcher = CaseMatcher<TResult, Ts...>;
};

}  // namespace Tessera
