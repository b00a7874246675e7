#pragma once
// The sort-order picker the sort popup opens from its pulldown: one scrolling list of the popup's
// kind of orders, shown once the picker has appeared; decide hands the selected row back to the
// sort popup as its order.

#include "shell/PopupBase.h"
#include "ui/SortingDrumrollNodeGroup.h"
#include "ui/SortingMenuNumber.h"

#include <cstdint>
#include <optional>

class SortingOrder;

class SortingDrumroll final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_Drumroll";
    static constexpr const char* TemplatePath = "Drumroll.prefab";

    /// Under the popup root with every list hidden but the frame of the open sort popup's kind; the
    /// caller makes it appear. nullptr (logged) when the template cannot be loaded.
    static SortingDrumroll* Create(int32_t startIndex);

    /// The sort popup below the system canvas; nullptr when none is open.
    static SortingOrder* FindSortingOrder();
    /// The kind of the open sort popup; none without one.
    static std::optional<SortingType> OpenSortingType();

    const SortingDrumrollNodeGroup& NodeGroup() const { return m_NodeGroup; }
    int32_t InitIndex() const { return m_InitIndex; }
    /// The list of the kind; nullptr for none.
    const SortingDrumrollNodeGroup::ScrollNodeGroup* ScrollGroup(std::optional<SortingType> kind) const;

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    /// Shows the kind's list and places it at the start row.
    void OnAfterAppear() override;

private:
    SortingDrumrollNodeGroup m_NodeGroup;
    int32_t m_InitIndex = 0;
};
