#pragma once
// The character page's input: a tap on a thumbnail's touch area.

#include "quest/menus/EpisodeCatalogCharacterPage.h"
#include "quest/menus/EpisodeCatalogPageInputListener.h"
#include "ui/Thum205x115Extend.h"

/// The button of the thumbnail's "Ref_ButtonArea" node.
inline engine::Button* EpisodeCatalogThumButton(const Thum205x115Extend& thum) {
    engine::Object* area = thum.NodeGroup().ButtonArea.Get();
    return area ? area->GetComponent<engine::Button>() : nullptr;
}

class EpisodeCatalogCharacterPage_InputListener final
    : public EpisodeCatalogPageInputListener<EpisodeCatalogCharacterPage, Thum205x115Extend, &EpisodeCatalogThumButton> {};
