/*
 * Connects the three buttons of a row to its Link, UnLink and Recovery methods; without a row
 * component nothing is connected.
 */
#include "settings/datalink/DataLinkServiceStatus_InputListener.h"

#include "engine/Button.h"
#include "settings/datalink/DataLinkServiceStatus.h"

void DataLinkServiceStatus_InputListener::SetUp() {
    const engine::Ref<DataLinkServiceStatus> row = GetComponent<DataLinkServiceStatus>();
    if (!row) return;
    const DataLinkServiceStatus_NodeGroup& nodes = row->NodeGroup();
    // Takes the action as a member pointer, so that one lambda serves all three buttons. A missing
    // button is skipped, and a click after the row is gone does nothing.
    const auto onClick = [this, row](const engine::Ref<engine::Button>& button, void (DataLinkServiceStatus::*action)()) {
        if (engine::Button* target = button.Get())
            AddClickListener(*target, [row, action] {
                if (row) (row.Get()->*action)();
            });
    };
    onClick(nodes.LinkButton, &DataLinkServiceStatus::Link);
    onClick(nodes.RemoveButton, &DataLinkServiceStatus::UnLink);
    onClick(nodes.RestorationButton, &DataLinkServiceStatus::Recovery);
}
