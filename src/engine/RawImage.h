#pragma once
// A whole texture (or a part of it, by uv rectangle) drawn into the rectangle.

#include "engine/Asset.h"
#include "engine/Graphic.h"
#include "engine/UiMesh.h"

#include <memory>

namespace engine {

/// How a raw image shows texture coordinates outside 0..1: Clamp leaves them to the renderers' edge
/// sampling, Repeat tiles the texture.
enum class TextureWrapMode { Repeat = 0, Clamp = 1 };

class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
    /// The part of the texture shown, 0..1, origin bottom-left.
    const engine::Rect& UvRect() const { return uvRect_; }
    void SetUvRect(const engine::Rect& uv) { uvRect_ = uv; }
    TextureWrapMode WrapMode() const { return wrapMode_; }
    void SetWrapMode(TextureWrapMode mode) { wrapMode_ = mode; }

    /// The rectangle with the uv rectangle, edited by the object's mesh modifiers. When the texture
    /// repeats, the rectangle is cut where the uv rectangle crosses a whole texture width or height, and
    /// each piece takes its part of one copy of the texture (at most MaxTiles pieces along an axis; a
    /// longer run is shown clamped).
    UiMesh BuildMesh() const;
    /// The pieces of an uv rectangle for a repeating texture: each a part of the area with uv inside 0..1.
    static void AddRepeatedQuads(UiMesh& mesh, const engine::Rect& area, const engine::Rect& uv);
    static constexpr int MaxTiles = 64;

    /// "uvRect" is serialised as four numbers: x, y, width, height; "wrapMode" as its number.
    void ReadFields(const FieldReader& fields) override;
    void WriteFields(FieldWriter& fields) const override;

private:
    std::shared_ptr<Texture> texture_;
    engine::Rect uvRect_{0, 0, 1, 1};
    TextureWrapMode wrapMode_ = TextureWrapMode::Clamp;
};

}  // namespace engine
