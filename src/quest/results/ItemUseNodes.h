#pragma once
// The counts before and after a recovery that the confirmation and the result both show, and the
// one entry per way that each of them shows.

#include "quest/results/ApRecoveryWays.h"

#include "engine/Ref.h"

#include <array>
#include <optional>
#include <string>

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

struct ItemUseNodes {
    ItemUseNodes() = default;
    /// Missing nodes stay empty.
    explicit ItemUseNodes(const engine::Object& root);

    engine::Ref<engine::Text> BeforeUseItemCountText;  ///< "Ref_Node_ItemNumText/Ref_Beforeuse_ItemNum"
    engine::Ref<engine::Text> AfterUseItemCountText;   ///< "Ref_Node_ItemNumText/Ref_Afteruse_ItemNum"
    engine::Ref<engine::Text> BeforeUseApText;         ///< "Ref_Node_ApText/Ref_Beforeuse_Ap"
    engine::Ref<engine::Text> AfterUseApText;          ///< "Ref_Node_ApText/Ref_Afteruse_Ap"

    /// The befores as numbers, the afters from their own texts with every "{num}" replaced; no item
    /// count after leaves its text as it is.
    void ShowItemCounts(int32_t before, std::optional<int32_t> after) const;
    void ShowAp(int32_t before, int32_t after) const;
};

/// The entries of a folder, one per way: "<folder>/Ref_ApPotion", "/Ref_ApHalfPotion", "/Ref_Gem".
using WayEntries = std::array<engine::Ref<engine::Object>, 3>;
WayEntries FindWayEntries(const engine::Object& root, const std::string& folder);
/// Only the way's entry active; another way leaves them all off.
void ShowOnlyWay(const WayEntries& entries, ApRecoveryWay way);
