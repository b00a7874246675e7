#pragma once
// An event handler: a shared callable whose identity is the handler's. Registrations are matched by
// that identity, and a weak registration lives only as long as somebody holds the handler object.

#include <functional>
#include <memory>
#include <utility>

namespace Tessera {

/// sender is the object that raised the event.
template <class TEventArgs>
using EventHandlerFunction = std::function<void(const void* sender, const TEventArgs& eventArgs)>;

template <class TEventArgs>
using EventHandler = std::shared_ptr<const EventHandlerFunction<TEventArgs>>;

template <class TEventArgs, class F>
EventHandler<TEventArgs> MakeEventHandler(F&& function) {
    return std::make_shared<const EventHandlerFunction<TEventArgs>>(std::forward<F>(function));
}

}  // namespace Tessera
