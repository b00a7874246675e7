/*
 * Connects the catalog's close button, tab buttons and back key to its methods; a node or button
 * that is absent is skipped without affecting the others.
 */
#include "quest/menus/EpisodeCatalog_InputListener.h"

#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "quest/menus/EpisodeCatalog.h"

void EpisodeCatalog_InputListener::SetUp() {
    EpisodeCatalog* catalog = GetComponent<EpisodeCatalog>();
    if (!catalog) return;
    const EpisodeCatalog_NodeGroup nodes = catalog->NodeGroup();
    // The handlers hold a Ref and test it on each call, because they may run after the catalog is
    // gone.
    const engine::Ref<EpisodeCatalog> self = catalog;
    if (auto* close = nodes.CloseButton ? nodes.CloseButton->GetComponent<engine::Button>() : nullptr)
        AddClickListener(*close, [self] {
            if (self) self->OnCloseButtonClick();
        });
    for (const auto& [tab, object] : nodes.InactiveTabs)
        if (auto* button = object ? object->GetComponent<engine::Button>() : nullptr)
            AddClickListener(*button, [self, tab = tab] {
                // Heard also when the switch is refused.
                if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe("se_cmn_tab");
                if (self) self->SwitchTab(tab);
            });
    AddAndroidBackButtonListener([self] {
        // Unlike the close button, the back key acts only while IsNeareset holds.
        if (self && self->IsNeareset()) self->OnCloseButtonClick();
    });
}
