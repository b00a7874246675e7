#pragma once
// Sizes its own rectangle to the minimum or preferred size of its layout sources.

#include "engine/Component.h"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public Component {
public:
    FitMode HorizontalFit() const { return fit_[0]; }
    FitMode VerticalFit() const { return fit_[1]; }
    void SetHorizontalFit(FitMode mode) { ChangeLayoutInput(fit_[0], mode); }
    void SetVerticalFit(FitMode mode) { ChangeLayoutInput(fit_[1], mode); }

    void SetLayout(int axis);

    void ReadFields(const FieldReader& fields) override;
    void WriteFields(FieldWriter& fields) const override;

protected:
    void LateUpdate() override;

private:
    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine
