#pragma once
// The alpha, interactivity and touch blocking of a whole subtree.

#include "engine/Component.h"
#include "engine/Tintable.h"

namespace engine {

class Object;

class CanvasGroup : public Component, public Tintable {
public:
    float Alpha() const override { return alpha_; }
    void SetAlpha(float alpha) override { alpha_ = alpha; }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

    /// The product of the alphas of the enabled groups at and above the object, up to a group that
    /// ignores its parents.
    static float EffectiveAlpha(const Object& object);
    /// Whether every enabled group at and above the object lets pointers through to it.
    static bool AllowsRaycasts(const Object& object);
    /// Whether every enabled group at and above the object is interactable.
    static bool AllowsInteraction(const Object& object);

    void ReadFields(const FieldReader& fields) override;
    void WriteFields(FieldWriter& fields) const override;

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
