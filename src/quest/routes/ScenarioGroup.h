#pragma once
// The story scripts of one scenario group of an episode's pack: before the walk, after the walk and
// after the battle.

#include <cstdint>
#include <optional>
#include <string>

class SaveQuestEpisode;

class ScenarioGroup {
public:
    /// Reads the three scripts of folder NN of the episode's pack, which must be loaded now (the
    /// episode pack reader lends it); a missing script stays none.
    ScenarioGroup(int32_t scenarioNumber, const SaveQuestEpisode& episode);

    int32_t ScenarioNumber() const { return scenarioNumber_; }
    /// Played before the walk on the route map.
    const std::optional<std::string>& BeforeAnabasis() const { return beforeAnabasis_; }
    /// Played after the walk.
    const std::optional<std::string>& AfterAnabasis() const { return afterAnabasis_; }
    const std::optional<std::string>& AfterBattle() const { return afterBattle_; }

private:
    int32_t scenarioNumber_;
    std::optional<std::string> beforeAnabasis_;
    std::optional<std::string> afterAnabasis_;
    std::optional<std::string> afterBattle_;
};
