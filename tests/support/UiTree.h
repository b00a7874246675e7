#pragma once
// Builds canvas trees for UI tests: a screen-sized root canvas, rectangles placed in it, and a white
// sprite to draw in them.

#include "engine/Asset.h"
#include "engine/Canvas.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"

#include <memory>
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

/// An opaque white square of side × side texels, which a drawn image shows in its colour.
inline std::shared_ptr<engine::Sprite> WhiteSprite(int side) {
    auto texture = std::make_shared<engine::Texture>();
    texture->width = side;
    texture->height = side;
    texture->rgba.assign(static_cast<std::size_t>(side) * static_cast<std::size_t>(side) * 4, 255);
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->texture = texture;
    sprite->rect = {0, 0, static_cast<float>(side), static_cast<float>(side)};
    return sprite;
}

}  // namespace testing_support
