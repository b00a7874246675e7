#pragma once
// The marker that ties a symbol of a route map to its quest group.

#include "engine/Component.h"

#include <memory>

class MasterQuestGroup;

class EpisodeSymbol final : public engine::Component {
public:
    std::shared_ptr<const ::MasterQuestGroup> MasterQuestGroup;
};
