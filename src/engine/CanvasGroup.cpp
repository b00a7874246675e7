/*
 * Works out how an object is affected by the canvas groups on it and on its ancestors. The three
 * static queries share one upward walk and differ in the visitor they pass, which either folds a
 * value or ends the walk. Nothing is cached, so a changed group or parent shows in the next query.
 */
#include "engine/CanvasGroup.h"

#include "engine/Fields.h"
#include "engine/Object.h"

namespace engine {
namespace {

/// Visits the enabled groups from the object up, stopping after one that ignores its parents or when
/// the visitor answers false.
template <typename Visit>
void ForEachGroup(const Object& object, Visit&& visit) {
    for (const Object* node = &object; node; node = node->Parent()) {
        for (CanvasGroup* group : node->GetComponents<CanvasGroup>()) {
            if (!group->Enabled()) continue;
            // A group that ignores its parents is still visited itself, and the return leaves both
            // loops. With alpha 0.5 on the object and 0.4 on its parent the product is 0.2, but
            // 0.5 if the object's group ignores its parents.
            if (!visit(*group) || group->IgnoreParentGroups()) return;
        }
    }
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const Object& object) {
    float alpha = 1;
    ForEachGroup(object, [&](const CanvasGroup& g) { alpha *= g.Alpha(); return true; });
    return alpha;
}

bool CanvasGroup::AllowsRaycasts(const Object& object) {
    bool allowed = true;
    // The assigned value is also the visitor's answer: the first false ends the walk, so a group
    // higher up cannot turn it back to true.
    ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.BlocksRaycasts(); });
    return allowed;
}

bool CanvasGroup::AllowsInteraction(const Object& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.Interactable(); });
    return allowed;
}

void CanvasGroup::ReadFields(const FieldReader& fields) {
    fields.Read("alpha", alpha_);
    fields.Read("interactable", interactable_);
    fields.Read("blocksRaycasts", blocksRaycasts_);
    fields.Read("ignoreParentGroups", ignoreParentGroups_);
}

void CanvasGroup::WriteFields(FieldWriter& fields) const {
    fields.Write("alpha", alpha_);
    fields.Write("interactable", interactable_);
    fields.Write("blocksRaycasts", blocksRaycasts_);
    fields.Write("ignoreParentGroups", ignoreParentGroups_);
}

}  // namespace engine
