#pragma once
// The children an enemy's content must carry, found on demand; the first miss of each is logged and the
// caller skips its step.

#include <cstdint>

namespace engine {
class Object;
}

class EnemyParts {
public:
    enum class Part : uint8_t { Body, Image, Damage, Shadow };

    /// "Body", "Body/Image" or "damage" under the enemy, or its body's shadow; none when missing.
    engine::Object* Find(const engine::Object& enemy, Part part);

private:
    unsigned logged_ = 0;
};
