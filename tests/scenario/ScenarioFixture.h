#pragma once
// Shared set-up of the scenario tests: a fresh hub for each test, and the command table of the 18
// prefixes with handlers that record the pieces they run.

#include "scenario/ScenarioUtility.h"

#include <string>
#include <vector>

namespace scenario_testing {

/// A fresh hub when made and when gone, so that no test sees another's leftovers.
struct HubReset {
    HubReset() { ScenarioUtility::Reset(); }
    ~HubReset() { ScenarioUtility::Reset(); }
    HubReset(const HubReset&) = delete;
    HubReset& operator=(const HubReset&) = delete;
};

/// Fills the hub's command table in its order; each handler appends its piece to ran when given.
inline void FillCommandTable(ScenarioUtility& hub, std::vector<std::string>* ran = nullptr) {
    hub.CmdComvertPack.clear();
    for (const auto& prefix : ScenarioUtility::CommandPrefixes)
        hub.CmdComvertPack.emplace_back(std::string(prefix.cmdName), prefix.cmdType, [ran](const std::string& piece) {
            if (ran) ran->push_back(piece);
        });
}

}  // namespace scenario_testing
