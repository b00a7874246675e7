#pragma once
// Small node steps the main menu's views share.

#include "engine/Object.h"
#include "engine/Ref.h"
#include "shell/ViewBase.h"

/// Places the view under the position, keeping its local placement; nothing when either is missing.
inline void PlaceUnder(ViewBase* view, engine::Object* position) {
    if (view && position) view->GetObject().SetParent(position, false);
}

inline void SetNodeActive(const engine::Ref<engine::Object>& node, bool active) {
    if (engine::Object* object = node.Get()) object->SetActive(active);
}
