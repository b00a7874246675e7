#pragma once
// Input of the detail popups. Each closes its popup with its close button and with the back key while
// the popup is the topmost one; the character's and the stone's magnifiers open the picture viewer,
// the character's voice button plays its voices, and the equipment's lock switch locks or unlocks it.

#include "engine/Ref.h"
#include "shell/InputListener.h"

class PopupBase;

class DetailPopupInputListener : public InputListener {
protected:
    /// The close button (when there is one) runs beforeClose and closes the popup; the back key closes
    /// it, without beforeClose, while it is the topmost popup.
    void AddCloseListeners(const engine::Ref<PopupBase>& popup, engine::Button* close, Call beforeClose = {});
};

/// Closing by the button stops every voice at once; the back key leaves them playing.
class CharacterDetail_InputListener final : public DetailPopupInputListener {
protected:
    void SetUp() override;
};

class ElementStoneDetail_InputListener final : public DetailPopupInputListener {
protected:
    void SetUp() override;
};

class ItemDetail_InputListener final : public DetailPopupInputListener {
protected:
    void SetUp() override;
};

/// The switch plays "se_cmn_ok" and flips before its request is sent.
class EquipmentDetail_InputListener final : public DetailPopupInputListener {
protected:
    void SetUp() override;
};
