#pragma once
// Spreads a tuple's items into a callback.

#include "sdk/storage/Tuple.h"

#include <cstddef>
#include <functional>
#include <utility>

namespace Tessera::Extensions {

class TupleExtensions {
public:
    /// Calls callback once with the items in order (an eight-item tuple hands its rest tuple as the
    /// eighth argument) and returns what it returns.
    template <class... Ts, class F>
    static decltype(auto) Unpack(const Tuple<Ts...>& tuple, F&& callback) {
        return [&]<std::size_t... I>(std::index_sequence<I...>) -> decltype(auto) {
            return std::invoke(std::forward<F>(callback), tuple.template Item<I>()...);
        }(std::index_sequence_for<Ts...>{});
    }
};

}  // namespace Tessera::Extensions
