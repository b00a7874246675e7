#pragma once
// Overrides of the layout sizes of its object, or its exclusion from its parent's layout.

#include "engine/Component.h"
#include "engine/LayoutSource.h"

namespace engine {

/// Sizes below zero are unset and leave the decision to the object's other sources.
class LayoutElement : public Component, public LayoutSource {
public:
    bool IgnoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool ignore) { ChangeLayoutInput(ignoreLayout_, ignore); }
    void SetMinWidth(float value) { ChangeLayoutInput(min_[0], value); }
    void SetMinHeight(float value) { ChangeLayoutInput(min_[1], value); }
    void SetPreferredWidth(float value) { ChangeLayoutInput(preferred_[0], value); }
    void SetPreferredHeight(float value) { ChangeLayoutInput(preferred_[1], value); }
    void SetFlexibleWidth(float value) { ChangeLayoutInput(flexible_[0], value); }
    void SetFlexibleHeight(float value) { ChangeLayoutInput(flexible_[1], value); }
    float PreferredWidth() const { return preferred_[0]; }
    float PreferredHeight() const { return preferred_[1]; }

    float MinSize(int axis) const override { return min_[axis]; }
    float PreferredSize(int axis) const override { return preferred_[axis]; }
    float FlexibleSize(int axis) const override { return flexible_[axis]; }
    int LayoutPriority() const override { return 1; }

    void ReadFields(const FieldReader& fields) override;
    void WriteFields(FieldWriter& fields) const override;

private:
    bool ignoreLayout_ = false;
    float min_[2] = {-1, -1};
    float preferred_[2] = {-1, -1};
    float flexible_[2] = {-1, -1};
};

}  // namespace engine
