#pragma once
// Assets: named content loaded from bundles or built-in resources, shared by whoever uses them.

#include "engine/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Asset {
public:
    virtual ~Asset() = default;
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

private:
    std::string name_;
};

/// Decoded pixels, 8-bit RGBA, rows from the top. Fixed once drawn: the renderers keep what they derive
/// from a texture's pixels (its window texture, its clear and opaque runs) for as long as it lives.
class Texture : public Asset {
public:
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    bool Contains(Vector2 point) const { return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax(); }
    friend bool operator==(const Rect&, const Rect&) = default;
};

/// A region of a texture (its atlas) with a pivot in [0, 1] of the region's size.
class Sprite : public Asset {
public:
    std::shared_ptr<Texture> texture;
    Rect rect;                    ///< pixels, origin at the texture's bottom-left
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
};

/// A TrueType font file.
class Font : public Asset {
public:
    std::vector<std::uint8_t> data;
};

/// Raw bytes of a text or binary file (scripts, tables, ".bytes" files).
class TextAsset : public Asset {
public:
    std::string bytes;
};

}  // namespace engine
