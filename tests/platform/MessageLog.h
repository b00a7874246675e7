#pragma once
// A component that records the engine messages its object receives, for the methods it listens to.

#include "engine/Component.h"
#include "engine/MessageRouter.h"
#include "engine/Object.h"
#include "engine/Runtime.h"

#include <string>
#include <thread>
#include <vector>

namespace platform_tests {

class MessageLog : public engine::Component {
public:
    struct Message {
        std::string method;
        std::string argument;
        std::thread::id thread;
    };

    void Listen(const std::string& method) {
        GetRuntime().Messages().Register(*this, method, [this, method](const std::string& argument) {
            messages.push_back({method, argument, std::this_thread::get_id()});
        });
    }

    std::vector<Message> messages;
};

}  // namespace platform_tests
