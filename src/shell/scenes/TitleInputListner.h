#pragma once
// Input of the title: the start touch, the support and take-over buttons, and the back key's offer
// to quit.

#include "shell/InputListener.h"

class CommonPopup;

class TitleInputListner final : public InputListener {
public:
    void OnYesClickInfoFollowCheckPopup(CommonPopup& popup);
    void OnNoClickInFollowCheckPopup(CommonPopup& popup);

protected:
    void SetUp() override;
};
