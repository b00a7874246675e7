#pragma once
// Named messages: a text argument delivered to a method that a component registered on a named
// object. Other threads (the native part) send; delivery happens on the main thread each frame.

#include "engine/Ref.h"

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class Component;
class Runtime;

class MessageRouter {
public:
    using Handler = std::function<void(const std::string& argument)>;

    /// Registers `method` on the component's object; the registration ends with the component.
    void Register(Component& receiver, std::string method, Handler handler);
    /// Thread-safe; the message is delivered in the next frame's input phase.
    void Send(std::string objectName, std::string method, std::string argument);
    /// Delivers the queued messages to the active object of that name; returns how many arrived.
    int Deliver(Runtime& runtime);

private:
    struct Registration {
        Ref<Component> receiver;
        std::string method;
        Handler handler;
    };
    struct Message {
        std::string objectName, method, argument;
    };
    std::vector<Registration> registrations_;
    std::mutex queueMutex_;
    std::vector<Message> queue_;
};

}  // namespace engine
