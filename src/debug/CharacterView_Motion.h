#pragma once
// The motion list of the character viewer: one button per motion of a character body; a click plays
// that motion, marks its button cyan, clears the timed events and removes the other characters.

#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Object;
}

/// Missing scene objects ("Charactors") and the missing button template are logged once each.
class CharacterView_Motion final : public engine::Component {
public:
    static constexpr const char* ButtonTemplate = "Prefabs/Debug/CharaView_CharaLoadNode";
    static constexpr const char* CharactersName = "Charactors";
    static constexpr const char* ActiveName = "active";

    std::vector<std::string> names;
    engine::Ref<engine::Object> gObject;
    std::vector<engine::Ref<engine::Object>> buttons;

    /// Rebuilds the buttons for the character's body; the name is not read. A skeletal body, which
    /// lists no motions of its own, lists its skeleton's animations.
    void set(engine::Object& character, const std::string& name);

private:
    void Click(engine::Object& clicked);
    bool charactersMissingLogged_ = false;
    bool templateMissingLogged_ = false;
};
