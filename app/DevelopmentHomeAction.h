#pragma once
// The development options that act once the login has handed the player over to the home scene and
// its login bonus boards and requests are done: "--quest ID" starts the quest with the first party and
// no friend, as the tutorial starts its battles, and "--open SCREEN" opens a screen as its button
// would. A login that hands over to another scene (a resumed battle, the tutorial) does nothing.

#include "engine/Component.h"

#include <functional>
#include <map>
#include <string>

class DevelopmentHomeAction final : public engine::Component {
public:
    /// option names the option and its value in the log ("--quest 1").
    void Set(std::string option, std::function<void()> action);

    /// The screens "--open" knows by name, each with what its button does.
    static const std::map<std::string, std::function<void()>>& Screens();

protected:
    void Update() override;

private:
    std::string option_;
    std::function<void()> action_;
};
