#pragma once
// Instances of the built-in templates that action scripts make: players, emitters, the movie screen.

#include "engine/Object.h"

#include <string>
#include <string_view>

namespace engine {
class Runtime;
}

class BuiltinTemplate {
public:
    /// The instance of the built-in template at the path; without the template (logged for the user,
    /// a script name) a bare object named after the path's last part.
    static engine::Object& Instantiate(engine::Runtime& runtime, std::string_view path, const std::string& user);
    /// The same, with its T, added when the instance carries none.
    template <typename T>
    static T& InstantiateWith(engine::Runtime& runtime, std::string_view path, const std::string& user) {
        engine::Object& object = Instantiate(runtime, path, user);
        auto* component = object.GetComponent<T>();
        return component ? *component : object.AddComponent<T>();
    }
};
