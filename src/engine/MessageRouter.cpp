/*
 * Queues messages under a lock and hands them to matching handlers when Deliver runs. Only the
 * queue is guarded, so Register and Deliver belong on one thread while Send may come from others.
 */
#include "engine/MessageRouter.h"

#include "engine/Log.h"
#include "engine/Runtime.h"

#include <algorithm>

namespace engine {

void MessageRouter::Register(Component& receiver, std::string method, Handler handler) {
    registrations_.push_back({Ref<Component>(receiver), std::move(method), std::move(handler)});
}

void MessageRouter::Send(std::string objectName, std::string method, std::string argument) {
    std::lock_guard lock(queueMutex_);
    queue_.push_back({std::move(objectName), std::move(method), std::move(argument)});
}

int MessageRouter::Deliver(Runtime& runtime) {
    std::vector<Message> messages;
    {
        std::lock_guard lock(queueMutex_);
        // Taking the whole queue at once keeps handlers outside the lock: one that calls Send does
        // not deadlock, and its message waits for the next Deliver.
        messages.swap(queue_);
    }
    std::erase_if(registrations_, [](const Registration& r) { return r.receiver.Destroyed(); });
    int delivered = 0;
    for (const Message& message : messages) {
        Object* target = runtime.Find(message.objectName);
        bool found = false;
        // A handler may register more; walk by index over a list that can grow.
        for (std::size_t i = 0; target && i < registrations_.size(); ++i) {
            // Fetched anew each round, since an earlier handler may have destroyed the receiver.
            Component* receiver = registrations_[i].receiver.Get();
            if (!receiver || &receiver->GetObject() != target || registrations_[i].method != message.method) continue;
            // Copied because a Register inside the call can reallocate the list and move the
            // stored handler while it runs.
            Handler handler = registrations_[i].handler;
            handler(message.argument);
            found = true;
        }
        if (found) {
            // Counts messages, not calls: one message taken by two handlers adds 1.
            ++delivered;
        } else {
            Log(LogLevel::Warning, "message " + message.method + " to " + message.objectName + ": no receiver");
        }
    }
    return delivered;
}

}  // namespace engine
