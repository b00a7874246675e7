#pragma once
// One sheet of the regular login bonus board ("BoardAction", "BoardActionNext"): its leaving
// animation is driven through the "ToOut" flag of the state animation it adds to itself.

#include "shell/ViewBase.h"

class LoginBonusBoard final : public ViewBase {
public:
    /// Does nothing: the board sets "ToOut" on the sheet's state animation.
    void SetBool(bool /*value*/) {}

protected:
    /// Adds the state animation, keeps it past its motion's end and sets "ToOut" to false.
    void SetUp() override;
};
