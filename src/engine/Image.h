#pragma once
// An image: a sprite (or a plain rectangle) tinted by its colour, optionally filled partway or tiled.

#include "engine/Asset.h"
#include "engine/Graphic.h"
#include "engine/LayoutSource.h"
#include "engine/SpriteTarget.h"
#include "engine/UiMesh.h"

#include <memory>

namespace engine {

/// Tiled repeats the sprite at its native size from the rectangle's bottom-left corner, cutting the
/// last row and column; without a sprite size it draws as Simple.
enum class ImageType { Simple, Sliced, Filled, Tiled };
/// Radial360 sweeps around the centre starting at fillOrigin (0 bottom, 1 right, 2 top, 3 left).
/// Horizontal fills from fillOrigin 0 left or 1 right; Vertical from 0 bottom or 1 top.
enum class FillMethod { Horizontal, Vertical, Radial360 };

/// Sliced images are drawn as simple ones (sprites carry no borders).
class Image : public Graphic, public LayoutSource, public SpriteTarget {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    /// Also what animation clips' sprite keys set.
    void SetSprite(std::shared_ptr<Sprite> sprite) override;

    ImageType Type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    /// 0..1; values outside are clamped.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    std::int32_t FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(std::int32_t origin) { fillOrigin_ = origin; }
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    /// Draws the sprite at its own aspect ratio, as large as fits the rectangle, placed by the pivot.
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

    /// Sizes the rectangle to the sprite's pixels (100 pixels per unit as reference).
    void SetNativeSize();
    /// The triangles to draw, in local units; texture coordinates address the sprite's texture.
    /// Built anew each time: OnPopulateMesh, then the object's mesh modifiers.
    UiMesh BuildMesh() const;

    float MinSize(int) const override { return 0; }
    float PreferredSize(int axis) const override;
    float FlexibleSize(int) const override { return -1; }

    void ReadFields(const FieldReader& fields) override;
    void WriteFields(FieldWriter& fields) const override;

protected:
    /// Fills the empty mesh with the image's shape; images that draw a shape of their own override it.
    virtual void OnPopulateMesh(UiMesh& mesh) const;

private:
    Vector2 NativeSize() const;
    engine::Rect SpriteUv() const;
    /// The rectangle, narrowed to the sprite's aspect ratio when that is to be kept.
    engine::Rect DrawnArea(const RectTransform& rect) const;

    std::shared_ptr<Sprite> sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1;
    std::int32_t fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

}  // namespace engine
