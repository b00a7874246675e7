#pragma once
// The route map's close button: its "Ref_button_close" and the back key ask the open route map to close.

#include "shell/InputListener.h"

/// On the quest map's "RouteBackButton" and on the framed route map's own back button.
class EpisodeBackButton final : public InputListener {
public:
    static constexpr const char* ButtonName = "Ref_button_close";
    static constexpr const char* CloseSound = "se_cmn_popup_close";

    /// Nothing without a route map; else the map closes itself and the button goes.
    void Close();

protected:
    void SetUp() override;
};
