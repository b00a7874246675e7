#pragma once
// The analysed scenario script of one scene: its pieces in order, each a command or a message, and the
// read cursor the runner moves through them.

#include "engine/Ref.h"
#include "scenario/ScenarioUtility.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

/// Made by the scene's controller, analysed once, read by the runner. Main thread only.
class ScriptAnalyze : public engine::Trackable {
public:
    using CommandParam = ScenarioUtility::CommandParam;

    /// Replaces the list with the pieces of text: "<br>" and "," separate them (empty pieces stay), the
    /// first row of the hub's command table whose prefix occurs in a piece makes it a command, any other
    /// piece is a message. Leaves the cursor at 0.
    void Analyze(std::string_view text);

    /// The entry at the cursor, which then moves on; none at the end.
    std::shared_ptr<CommandParam> ReadLine();
    /// The entry at the cursor; none at the end.
    std::shared_ptr<CommandParam> ReadLineNoMove() const;
    /// Like ReadLine, but stops without moving in front of a Key or an End command.
    std::shared_ptr<CommandParam> nextLine();

    bool IsAnalyzeEnd = false;
    std::int32_t m_NowLoadLine = 0;
    std::vector<std::shared_ptr<CommandParam>> m_CommandParams;
};
