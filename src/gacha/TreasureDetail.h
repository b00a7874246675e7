#pragma once
// The treasure-hunt reward list popup: every reward of the campaign as a road of rows of five steps,
// stamped up to the step reached.

#include "net/GachaStoreRecords.h"
#include "shell/InputListener.h"
#include "shell/PopupBase.h"

#include <vector>

class TreasureDetail final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_TreasureHunt";
    static constexpr const char* TemplatePath = "TreasureDetail.prefab";

    /// The popup for the road list (element 0 the start row) and the step reached, not yet appeared;
    /// nullptr (logged) without its template.
    static TreasureDetail* Create(std::vector<net::wire::TreasuresItemList> roadList, int moveNum);
};
