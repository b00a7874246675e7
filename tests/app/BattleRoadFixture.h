#pragma once
// The sample quest's battle through the whole client: the first start to home as the server's fighter
// with the quest in progress, a new client taking the battle in progress at login, automatic
// play, and what the field holds.

#include "ClientLoginFixture.h"

#include "battle/flow/Battle.h"

#include <cstddef>
#include <string>

namespace app_test {

class BattleRoadFixture : public ClientLoginFixture {
protected:
    static constexpr const char* RoadQuest = "1";
    /// Frames of 1/30 s the whole fight may take, up to the clear.
    static constexpr int FightFrames = 30 * 400;
    /// Frames a step inside the fight (a wave coming, a popup opening) may take.
    static constexpr int StepFrames = 1800;

    /// The first start to home as the server's fixture fighter, with the sample quest in progress on the
    /// server; the request log cleared.
    void QuestInProgress();
    /// A new client (seeded) logs in, takes the battle in progress and reaches the battle scene.
    void EnterTheBattleInProgress();
    /// The first start as the server's fixture player, on through the development start of the sample
    /// quest (seeded) into its battle, with automatic play on.
    void DevelopmentStartAs(const std::string& player);
    /// Steps until the party stands on the board with the automatic-play switch shown.
    void PartyOnTheBoard();
    /// Automatic play on once the party stands on the board.
    void Automatic();
    static Battle::Status State();
    /// The living enemies, bosses and boxes of the field.
    static std::size_t FieldCount();
    /// Each of them, for failure messages: name, place and whether automatic play aims at it.
    static std::string FieldDescription();
};

}  // namespace app_test
