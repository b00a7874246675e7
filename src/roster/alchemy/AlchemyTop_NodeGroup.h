#pragma once
// The nodes of the alchemy top scene, found once by their "Ref_" names.

#include "engine/Ref.h"

namespace engine {
class Button;
class Image;
class Object;
}  // namespace engine

struct AlchemyTop_NodeGroup {
    AlchemyTop_NodeGroup() = default;
    explicit AlchemyTop_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Button> BackButton;             ///< "Ref_button_back"
    engine::Ref<engine::Button> AlchemyMixButton;       ///< "Ref_alchemyTopMixed", the combine entry
    engine::Ref<engine::Button> AlchemyGenerateButton;  ///< "Ref_alchemyTopGenerate", the recipe list
    /// "Ref_alchemyTopGenerateBadgePosition", the parent of the generate entry's badge.
    engine::Ref<engine::Object> AlchemyGenerateButtonBadgePosition;
    engine::Ref<engine::Image> ImageCharacter;  ///< "Ref_ImageCharacter", the standing picture
    engine::Ref<engine::Object> BG;             ///< "Ref_BG", the parent of the fire
};
