#pragma once
// What an observable does with a change made while its own dispatcher is dispatching (from a handler).

#include <cstdint>

namespace Tessera {

enum class BindableRules : int32_t {
    /// Refused with InvalidOperationException "A value cannot be changed while dispatching data."
    NotAllowCallStackChanging = 0,
    /// Applied, and its event is dispatched at once, nested in the running dispatch.
    AllowCallStackChanging = 1,
    /// Applied without an event.
    ThroughCallStackChanging = 2,
};

}  // namespace Tessera
