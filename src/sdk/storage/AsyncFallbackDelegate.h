#pragma once
// A fallback that reports its value later: it starts its work and then calls onSuccess with the value or
// onFailure with the error, from any thread.

#include <exception>
#include <functional>

namespace Tessera {

template <class T>
using AsyncFallbackDelegate =
    std::function<void(const std::function<void(T)>& onSuccess, const std::function<void(std::exception_ptr)>& onFailure)>;

}  // namespace Tessera
