#pragma once
// Builds canvas trees for UI tests: a screen-sized root canvas and rectangles placed in it.

#include "engine/Canvas.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"

#include <string>

namespace testing_support {

/// A root canvas covering a screen of the given size, world units = pixels, origin bottom-left.
inline engine::Object& MakeCanvas(engine::Runtime& runtime, engine::Vector2 screen, std::string name = "Canvas") {
    engine::Object& root = runtime.CreateObject(std::move(name));
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta(screen);
    root.AddComponent<engine::Canvas>();
    root.SetLocalPosition({screen.x / 2, screen.y / 2, 0});
    return root;
}

/// A child rectangle anchored at its parent's centre (or stretched between the given anchors).
inline engine::RectTransform& MakeRect(engine::Object& parent, std::string name, engine::Vector2 size,
                                       engine::Vector2 anchoredPosition = {}, engine::Vector2 anchorMin = {0.5f, 0.5f},
                                       engine::Vector2 anchorMax = {0.5f, 0.5f}) {
    engine::Object& node = parent.CreateChild(std::move(name));
    auto& rect = node.AddComponent<engine::RectTransform>();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(anchoredPosition);
    return rect;
}

}  // namespace testing_support
