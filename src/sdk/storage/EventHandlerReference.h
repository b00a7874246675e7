#pragma once
// One registration of an event dispatcher: its handler, and whether it is used for one event only.

#include "sdk/storage/EventHandler.h"

namespace Tessera {

template <class TEventArgs>
class EventHandlerReference {
public:
    virtual ~EventHandlerReference() = default;

    bool IsHandleOnce() const { return isHandleOnce_; }
    /// A dead registration is dropped by the dispatcher's next sweep and never called.
    virtual bool IsAlive() const = 0;
    /// Null once the handler is gone.
    virtual EventHandler<TEventArgs> Handler() const = 0;

protected:
    explicit EventHandlerReference(bool isHandleOnce) : isHandleOnce_(isHandleOnce) {}

private:
    bool isHandleOnce_;
};

}  // namespace Tessera
