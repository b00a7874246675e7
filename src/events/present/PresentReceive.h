#pragma once
// The present box's "present/receive": the targets' ids sent through the request indicator, and on
// success the rewards applied and the box, badges and received log brought up to date.

#include "events/present/PresentBoxRules.h"

#include <functional>
#include <memory>

class NetworkIndicator;

/// Main thread only.
class PresentReceive {
public:
    using Done = std::function<void(const PresentBoxRules::ReceiveOutcome&)>;
    /// Sends the ids of the targets in target order and shows the indicator. A failed call changes
    /// nothing here (the indicator's retry sends the same body); on success the answer is applied
    /// (ApplyRewardList, DivideReceive, TakeReceive at the application time) before `done` runs.
    static std::shared_ptr<NetworkIndicator> Start(SaveData::List<SavePresent> targets, Done done);
};
