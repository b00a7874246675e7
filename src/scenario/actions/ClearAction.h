#pragma once
// "<clear=" takes the pictures of a story scene off, at once or with a fade: every picture, or the
// standing characters only; the effects go with them.

#include "engine/Component.h"
#include "engine/Result.h"
#include "scenario/ScenarioUtility.h"

#include <string>

/// On the scenario view's root; acts through the hub's handlers. The night overlay, the sepia look,
/// the filter and the flash stay. Main thread only.
class ClearAction : public engine::Component {
public:
    /// The "<clear=" piece. A malformed time abandons the command (logged).
    void DoAction(const std::string& cmdMessage);

private:
    engine::Result<void> Run(const std::string& cmdMessage);

    ScenarioUtility::Params m_commands_;
};
