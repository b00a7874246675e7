#pragma once
// A fallback that reports its value later: it starts its work and then calls onSuccess with the value or
// onFailure with the error, from any thread. It gets its own copies of the two actions, to keep for as
// long as its work runs.

#include <exception>
#include <functional>

namespace Tessera {

template <class T>
using AsyncFallbackDelegate =
    std::function<void(std::function<void(T)> onSuccess, std::function<void(std::exception_ptr)> onFailure)>;

}  // namespace Tessera
