/*
 * Connects the buttons of the two kinds of challenge row to the click handlers of the row on the
 * same object. A button the node group did not resolve gets no listener.
 */
#include "events/challengelist/ChallengeListItems_InputListener.h"

#include "engine/Button.h"
#include "events/challengelist/ChallengeListItems.h"

void ChallengeListDetailItem_InputListener::SetUp() {
    // The callbacks hold the Ref rather than a raw pointer and test it again at each tap, because
    // the row can be gone by then.
    const engine::Ref<ChallengeListDetailItem> item = GetComponent<ChallengeListDetailItem>();
    if (!item) return;
    const ChallengeListDetailItem_NodeGroup& nodes = item->NodeGroup();
    if (engine::Button* get = nodes.GetButton.Get())
        AddClickListener(*get, [item] {
            if (item) item->OnGetButtonClick();
        });
    if (engine::Button* go = nodes.GoButton.Get())
        AddClickListener(*go, [item] {
            if (item) item->OnGoButtonClick();
        });
    if (engine::Button* decide = nodes.DecideButton.Get())
        AddClickListener(*decide, [item] {
            if (item) item->OnDecideButtonClick();
        });
}

void ChallengeListSimpleItem_InputListener::SetUp() {
    const engine::Ref<ChallengeListSimpleItem> item = GetComponent<ChallengeListSimpleItem>();
    if (!item) return;
    if (engine::Button* decide = item->NodeGroup().DecideButton.Get())
        AddClickListener(*decide, [item] {
            if (item) item->OnDecideButtonClick();
        });
}
