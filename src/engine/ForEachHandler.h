#pragma once
// Calls every component of an object that implements an interface, as the engine calls its steps:
// an exception is logged with the object's path and the next component is called.

#include "engine/Object.h"
#include "engine/Ref.h"

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// object: nullptr when the failing component destroyed itself.
void LogHandlerFailure(const Object* object, std::string_view what, const char* message);

/// Disabled components are called as well; components destroyed by an earlier call are skipped.
template <typename Interface, typename Call>
void ForEachHandler(const Object& object, std::string_view what, Call&& call) {
    std::vector<Ref<Component>> targets;
    for (Interface* handler : object.GetComponents<Interface>())
        if (auto* component = dynamic_cast<Component*>(handler)) targets.emplace_back(component);
    for (const auto& target : targets) {
        Component* component = target.Get();
        if (!component) continue;
        try {
            call(*dynamic_cast<Interface*>(component));
        } catch (const std::exception& e) {
            LogHandlerFailure(target ? &component->GetObject() : nullptr, what, e.what());
        }
    }
}

}  // namespace engine
