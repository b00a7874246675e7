/*
 * Connects the row's button and the leader and stone areas to the row's handlers. A tap on any of
 * them ends in OnClick, while a long press opens the detail of the leader or the stone. The areas
 * are read from the row's node group, which must be bound before SetUp runs.
 */
#include "home/friends/FriendListItem_InputListener.h"

#include "content/SoundManager.h"
#include "engine/Button.h"
#include "home/friends/FriendListItem.h"
#include "shell/ButtonExtra.h"

void FriendListItem_InputListener::SetUp() {
    const engine::Ref<FriendListItem> item = GetComponent<FriendListItem>();
    if (!item) return;
    const FriendListItem_NodeGroup& nodes = item->NodeGroup();
    if (engine::Button* button = nodes.Button.Get())
        AddClickListener(*button, [item] {
            // The row may be gone when the tap arrives, so the captured Ref is tested first.
            if (!item) return;
            if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe("se_cmn_choice");
            item->OnClick();
        });
    // Each view has its own two areas; the casts to the shared base let one loop serve both.
    for (const FriendListItem_NodeGroup::LeaderNodes* leader :
         {static_cast<const FriendListItem_NodeGroup::LeaderNodes*>(&nodes.CharacterDisplay),
          static_cast<const FriendListItem_NodeGroup::LeaderNodes*>(&nodes.ActiveSkillDisplay)}) {
        if (ButtonExtra* area = leader->CharacterLongTouchArea.Get()) {
            AddClickListener(*area, [item] {
                if (item) item->OnClick();
            });
            AddLongPressListener(*area, [item] {
                if (item) item->OnCharacterLongTouch();
            });
        }
        if (ButtonExtra* area = leader->ElementLongTouchArea.Get()) {
            AddClickListener(*area, [item] {
                if (item) item->OnClick();
            });
            AddLongPressListener(*area, [item] {
                if (item) item->OnElementLongTouch();
            });
        }
    }
}
