#pragma once
// The home screen's controls: a tap on the standing character plays its voice, a long press opens its
// detail popup, and the back key reopens the menu or asks whether to return to the title. No control
// plays a sound of its own.

#include "shell/InputListener.h"

class CommonPopup;

class MyPage_InputListener final : public InputListener {
public:
    /// Closes the popup and returns to the title.
    static void OnYesClickInFollowCheckPopup(CommonPopup& popup);
    static void OnNoClickInFollowCheckPopup(CommonPopup& popup);

protected:
    void SetUp() override;
};
