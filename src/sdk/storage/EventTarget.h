#pragma once
// The object whose lifetime bounds a weak registration: anything held by a shared_ptr, or an engine
// object or component, which ends with its destruction.

#include "engine/Ref.h"

#include <cstddef>
#include <memory>

namespace Tessera {

class EventTarget {
public:
    /// No target: the registration holds its handler.
    EventTarget(std::nullptr_t) : present_(false) {}
    /// A null pointer is no target either.
    template <class T>
    EventTarget(const std::shared_ptr<T>& target) : liveness_(target), present_(target != nullptr) {}
    EventTarget(const engine::Trackable& target) : liveness_(target.Token()), present_(true) {}

    bool IsPresent() const { return present_; }
    bool IsAlive() const { return !liveness_.expired(); }

private:
    std::weak_ptr<const void> liveness_;
    bool present_;
};

}  // namespace Tessera
