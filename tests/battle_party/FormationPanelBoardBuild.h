#pragma once
// "PanelGroup" with its board of nine registered panels for tests: panel n at x = 100 * place,
// y = 100 - 100 * lane, its "Anchor" 10 below, hidden highlights.

#include "battle/party/FormationPanel.h"
#include "battle/party/PanelGroup.h"
#include "engine/Object.h"
#include "support/TestRuntime.h"

#include <string>

inline engine::Object& BuildFormationPanelBoard(testing_support::TestRuntime& test) {
    engine::Object& group = test.Create(PanelGroup::ObjectName);
    engine::Object& board = test.Create(PanelGroup::BoardName, &group);
    // Set-up waits for the board to show, so every panel registers with its key.
    board.SetActive(false);
    for (int32_t number = 1; number <= formation_panel::PanelCount; ++number) {
        const int32_t lane = formation_panel::LaneOf(number);
        const int32_t place = formation_panel::PlaceOf(number);
        engine::Object& object = test.Create(std::to_string(lane) + "_" + std::to_string(place), &board);
        object.SetPosition({static_cast<float>(place * 100), static_cast<float>(100 - 100 * lane), 0});
        test.Create(PanelGroup::AnchorName, &object).SetLocalPosition({0, -10, 0});
        test.Create(PanelGroup::RangeEffectName, &object).SetActive(false);
        test.Create(PanelGroup::PauseRangeEffectName, &object).SetActive(false);
        auto& panel = object.AddComponent<FormationPanel>();
        panel.assignedKey = formation_panel::KeyOf(number);
        panel.column = static_cast<uint8_t>(lane);
        panel.row = static_cast<uint8_t>(place);
    }
    board.SetActive(true);
    group.AddComponent<PanelGroup>();
    return group;
}
