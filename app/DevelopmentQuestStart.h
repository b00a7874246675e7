#pragma once
// The development option "--quest ID": once the login has handed the player over to the home scene
// and its login bonus boards and requests are done, the quest starts with the first party and no friend, as the tutorial starts its battles. A login that
// hands over to another scene (a resumed battle, the tutorial) starts nothing.

#include "engine/Component.h"

#include <cstdint>

class DevelopmentQuestStart final : public engine::Component {
public:
    void SetQuestId(int32_t questId) { questId_ = questId; }

protected:
    void Update() override;

private:
    int32_t questId_ = 0;
};
