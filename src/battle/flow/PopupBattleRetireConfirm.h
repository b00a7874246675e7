#pragma once
// The confirmation of a retire from the continue popup: the same template, counts and input as the
// pause menu's, with the dark back cover kept.

#include "shell/PopupBase.h"

class PopupBattleRetireConfirm final : public PopupBase {
public:
    /// RetireConfirmInputListener, as the pause menu's confirmation.
    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    /// The collected bag and box counts.
    void Start() override;
};
