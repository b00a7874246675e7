/*
 * The callback has to close the popup, since OK merely raises an event.
 */
#include "shell/CommunicationErrorNotice.h"

#include "shell/CommonPopup.h"

CommonPopup* OpenCommunicationErrorNotice() {
    return CommonPopup::Open(CommonPopupSmallNode::CommunicationError, [](CommonPopup& popup) { popup.Disappear(); });
}
