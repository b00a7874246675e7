/*
 * Resolves the alchemy top scene's nodes by name among the descendants of the root; a node that is
 * not found leaves its reference empty.
 */
#include "roster/alchemy/AlchemyTop_NodeGroup.h"

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Object.h"

namespace {

// A missing node and a node without the wanted component both give nullptr, so users need only one
// check.
template <typename T>
T* Named(const engine::Object& root, const char* name) {
    engine::Object* node = root.FindDescendant(name);
    return node ? node->GetComponent<T>() : nullptr;
}

}  // namespace

AlchemyTop_NodeGroup::AlchemyTop_NodeGroup(const engine::Object& root)
    : BackButton(Named<engine::Button>(root, "Ref_button_back")),
      AlchemyMixButton(Named<engine::Button>(root, "Ref_alchemyTopMixed")),
      AlchemyGenerateButton(Named<engine::Button>(root, "Ref_alchemyTopGenerate")),
      AlchemyGenerateButtonBadgePosition(root.FindDescendant("Ref_alchemyTopGenerateBadgePosition")),
      ImageCharacter(Named<engine::Image>(root, "Ref_ImageCharacter")),
      BG(root.FindDescendant("Ref_BG")) {}
