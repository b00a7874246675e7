#pragma once
// A registration that owns its handler.

#include "sdk/storage/EventHandlerReference.h"

#include <utility>

namespace Tessera {

template <class TEventArgs>
class HardEventHandlerReference final : public EventHandlerReference<TEventArgs> {
public:
    HardEventHandlerReference(EventHandler<TEventArgs> handler, bool isHandleOnce)
        : EventHandlerReference<TEventArgs>(isHandleOnce), handler_(std::move(handler)) {}

    /// A null handler is dead from the start.
    bool IsAlive() const override { return handler_ != nullptr; }
    EventHandler<TEventArgs> Handler() const override { return handler_; }

private:
    EventHandler<TEventArgs> handler_;
};

}  // namespace Tessera
