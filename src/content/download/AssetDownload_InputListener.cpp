/*
 * Connects whichever arrow buttons the template has to the popup's page turning; each click
 * handler tests its reference first, so a click after the popup is gone does nothing.
 */
#include "content/download/AssetDownload_InputListener.h"

#include "content/download/AssetDownload.h"
#include "engine/Button.h"

void AssetDownload_InputListener::SetUp() {
    engine::Ref<AssetDownload> popup = GetComponent<AssetDownload>();
    if (!popup) return;
    const AssetDownload_NodeGroup& nodes = popup->NodeGroup();
    if (engine::Button* left = nodes.PageButtonL.Get())
        AddClickListener(*left, [popup] {
            if (popup) popup->PrevPage();
        });
    if (engine::Button* right = nodes.PageButtonR.Get())
        AddClickListener(*right, [popup] {
            if (popup) popup->NextPage();
        });
}
