#pragma once
// A registration that keeps neither its handler object nor its target alive, and ends when either goes.

#include "sdk/storage/EventHandlerReference.h"
#include "sdk/storage/EventTarget.h"

#include <memory>
#include <utility>

namespace Tessera {

template <class TEventArgs>
class WeakEventHandlerReference final : public EventHandlerReference<TEventArgs> {
public:
    WeakEventHandlerReference(EventTarget target, const EventHandler<TEventArgs>& handler, bool isHandleOnce)
        : EventHandlerReference<TEventArgs>(isHandleOnce), target_(std::move(target)), handler_(handler) {}

    bool IsAlive() const override { return target_.IsAlive() && !handler_.expired(); }
    EventHandler<TEventArgs> Handler() const override { return handler_.lock(); }

private:
    EventTarget target_;
    std::weak_ptr<const EventHandlerFunction<TEventArgs>> handler_;
};

}  // namespace Tessera
