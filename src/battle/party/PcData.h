#pragma once
// Links a party member's object to its battle record.

#include "engine/Component.h"

#include <cstdint>
#include <memory>

class TemporaryBattleCharacter;

class PcData final : public engine::Component {
public:
    /// False while the member performs a prism burst.
    bool IsPrism = true;
    /// Set by the party controller when it builds the member.
    std::shared_ptr<TemporaryBattleCharacter> Data;

    /// The record's place in the battle record's character list; -1 without a record or outside it.
    int32_t Index() const;
};
