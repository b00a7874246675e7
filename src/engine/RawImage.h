#pragma once
// A whole texture (or a part of it, by uv rectangle) drawn into the rectangle.

#include "engine/Asset.h"
#include "engine/Graphic.h"
#include "engine/UiMesh.h"

#include <memory>

namespace engine {

class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
    /// The part of the texture shown, 0..1, origin bottom-left.
    const engine::Rect& UvRect() const { return uvRect_; }
    void SetUvRect(const engine::Rect& uv) { uvRect_ = uv; }

    /// The rectangle with the uv rectangle, edited by the object's mesh modifiers.
    UiMesh BuildMesh() const;

    /// "uvRect" is serialised as four numbers: x, y, width, height.
    void ReadFields(const FieldReader& fields) override;
    void WriteFields(FieldWriter& fields) const override;

private:
    std::shared_ptr<Texture> texture_;
    engine::Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
