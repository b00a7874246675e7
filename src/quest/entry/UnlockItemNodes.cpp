/*
 * Resolves the nodes the two popups share by path and writes one item into them. The constructor
 * only looks nodes up, and Fill tests each reference before using it, so a prefab lacking one node
 * still gets the others filled.
 */
#include "quest/entry/UnlockItemNodes.h"

#include "content/MasterItem.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "shell/ViewNodeLookup.h"
#include "state/SaveData.h"
#include "ui/Thum205x115.h"
#include "ui/ThumNodes.h"

#include <string>

UnlockItemNodes::UnlockItemNodes(const engine::Object& root, const char* messagePath)
    : ThumPosition(root.Find("Ref_UnlockItem/Ref_UnlockItemThumPosition")),
      ItemName(FindNodeComponent<engine::Text>(root, "Ref_UnlockItem/Ref_UnlockItem_Name")),
      PossessionCount(FindNodeComponent<engine::Text>(root, "Ref_UnlockItem/Ref_PossessionItemNum/Ref_PossessionItemNumText")),
      Message(FindNodeComponent<engine::Text>(root, messagePath)),
      OkButton(FindNodeComponent<engine::Button>(root, "Ref_button_OK")) {}

void UnlockItemNodes::Fill(const MasterItem& item, int32_t requiredCount) const {
    if (engine::Object* at = ThumPosition.Get())
        if (Thum205x115* thum = Thum205x115::Create(item, at)) {
            thum->GetObject().SetParent(at, false);
            // Clears the card's own long-press action, which leaves it without its detail popup
            // here.
            thum->OverwriteLongPressAction(nullptr);
            thum->GetObject().SetActive(true);
        }
    if (ItemName) ItemName->SetText(item.name());
    if (PossessionCount) PossessionCount->SetText(std::to_string(SaveData::GetItemCount(item.item_id())));
    // The message node's current text serves as the template: with a count of 3, "<item_num>"
    // becomes "3". The placeholders are used up by this, so a second Fill on the same popup would
    // not change the message.
    if (Message) Message->SetText(thumbnail::Replace(thumbnail::Replace(Message->GetText(), "<item_name>", item.name()), "<item_num>",
                                          std::to_string(requiredCount)));
}
