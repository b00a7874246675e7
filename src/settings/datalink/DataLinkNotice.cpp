/*
 * The popup is told to disappear before afterOk runs; an empty afterOk is skipped, since calling
 * it would throw.
 */
#include "settings/datalink/DataLinkNotice.h"

#include "shell/CommonPopup.h"

#include <utility>

CommonPopup* OpenDataLinkNotice(CommonPopupSmallNode node, std::function<void()> afterOk) {
    return CommonPopup::Open(node, [afterOk = std::move(afterOk)](CommonPopup& popup) {
        popup.Disappear();
        if (afterOk) afterOk();
    });
}
