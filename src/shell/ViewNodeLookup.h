#pragma once
// Node-group lookups: a component on a child found by a path below a view's root.

#include "engine/Object.h"

#include <string_view>

/// Inactive children are found too; nullptr when the path or the component is missing.
template <typename T>
T* FindNodeComponent(const engine::Object& root, std::string_view path) {
    engine::Object* node = root.Find(path);
    return node ? node->GetComponent<T>() : nullptr;
}
