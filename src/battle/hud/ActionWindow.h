#pragma once
// The skill-name banner of an active skill.

#include <string>

namespace engine {
class Runtime;
}

/// No banner is drawn yet: opening and closing show nothing.
class ActionWindow {
public:
    static void Open(engine::Runtime& /*runtime*/, const std::string& /*skillName*/) {}
    static void Close(engine::Runtime& /*runtime*/) {}
};
