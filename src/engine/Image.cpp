/*
 * Builds the triangles that show a sprite, or a plain rectangle, drawn whole, tiled or partly
 * filled. BuildMesh starts from an empty mesh, lets OnPopulateMesh add the shape and then applies
 * the mesh modifiers. The shape comes from two rectangles, the drawn area in local units and the
 * sprite's share of its texture, and the straight fills cut both by the same share. No mesh is
 * kept between calls, while a change of sprite is also reported to the layout.
 */
#include "engine/Image.h"

#include "engine/Fields.h"
#include "engine/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float ReferencePixelsPerUnit = 100;
/// A tiled image never builds more quads: smaller tiles grow (all alike) until the count fits.
constexpr float MaxTiles = 4096;

/// The point where a ray from the centre at `degrees` (measured in the unit square, so corners lie at
/// odd multiples of 45) meets the rectangle's edge.
Vector2 EdgePoint(const Rect& area, float degrees) {
    // Dividing by the larger component pushes the direction out to the edge of the square. At 45
    // degrees both are about 0.707, so t is about 1.414 and the point is the top right corner. One
    // of the two is always at least about 0.7, so the divisor never nears zero.
    const float radians = degrees * static_cast<float>(M_PI) / 180.0f;
    const float dx = std::cos(radians), dy = std::sin(radians);
    const float t = 1.0f / std::max(std::abs(dx), std::abs(dy));
    return {area.x + area.width * (0.5f + 0.5f * dx * t), area.y + area.height * (0.5f + 0.5f * dy * t)};
}

// The centre comes first, then the edge points in sweep order, as a fan needs them. A start of -90
// with a sweep of -180 gives the centre, bottom middle, bottom left, top left and top middle: the
// left half.
std::vector<Vector2> RadialOutline(const Rect& area, float startDegrees, float sweepDegrees) {
    std::vector<Vector2> points{{area.x + area.width / 2, area.y + area.height / 2}};
    const float direction = sweepDegrees < 0 ? -1.0f : 1.0f;
    const float end = startDegrees + sweepDegrees;
    points.push_back(EdgePoint(area, startDegrees));
    // Corners strictly inside the sweep keep the outline on the rectangle's edges.
    float corner = std::floor((startDegrees - 45) / 90) * 90 + 45;
    // The floor gives the nearest corner at or before the start. Each branch steps past a corner
    // equal to the start, which is already in the list, and stops short of one equal to the end,
    // which is added last.
    if (direction > 0) {
        while (corner <= startDegrees) corner += 90;
        for (; corner < end; corner += 90) points.push_back(EdgePoint(area, corner));
    } else {
        while (corner >= startDegrees) corner -= 90;
        for (; corner > end; corner -= 90) points.push_back(EdgePoint(area, corner));
    }
    points.push_back(EdgePoint(area, end));
    return points;
}

void AddTiles(UiMesh& mesh, const Rect& area, const Rect& uv, Vector2 tile) {
    // Written as a negation so that NaN sizes are turned away along with empty ones.
    if (!(area.width > 0 && area.height > 0 && std::isfinite(area.width) && std::isfinite(area.height))) return;
    if (!(tile.x > 0 && tile.y > 0)) {
        mesh.AddQuad(area, uv);
        return;
    }
    // The lambda sees tile by reference, so each call counts with the size as grown so far.
    const auto count = [&] { return std::ceil(area.width / tile.x) * std::ceil(area.height / tile.y); };
    // Growing both sides by the square root cuts the count by the full ratio. An area of 1000 by
    // 1000 with tiles of 10 has 10000 tiles; the factor 1.5625 makes them 15.625 wide, which is 64
    // by 64, exactly 4096.
    if (count() > MaxTiles) tile = tile * std::sqrt(count() / MaxTiles);
    while (count() > MaxTiles) tile = tile * 1.125f;  // the cut row and column can still tip it over
    const int columns = static_cast<int>(std::ceil(area.width / tile.x));
    const int rows = static_cast<int>(std::ceil(area.height / tile.y));
    for (int row = 0; row < rows; ++row) {
        const float y = area.y + static_cast<float>(row) * tile.y;
        const float height = std::min(tile.y, area.YMax() - y);
        for (int column = 0; column < columns; ++column) {
            const float x = area.x + static_cast<float>(column) * tile.x;
            const float width = std::min(tile.x, area.XMax() - x);
            // A cut tile takes the same share of the texture, so it is cropped and not squeezed:
            // 20 units left of a 50 unit tile show 0.4 of the sprite's width.
            mesh.AddQuad({x, y, width, height}, {uv.x, uv.y, uv.width * width / tile.x, uv.height * height / tile.y});
        }
    }
}

}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    LayoutInputChanged();  // the preferred size is the sprite's
}

// NaN is caught first because clamp would pass it through, its comparisons being false.
void Image::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0 : std::clamp(amount, 0.0f, 1.0f); }

// A sprite 64 pixels wide at 50 pixels per unit comes out 128 wide. The zero size returned without
// a usable sprite makes tiling fall back to one quad and DrawnArea keep the whole rectangle.
Vector2 Image::NativeSize() const {
    if (!sprite_ || sprite_->pixelsPerUnit <= 0) return {};
    const float scale = ReferencePixelsPerUnit / sprite_->pixelsPerUnit;
    return {sprite_->rect.width * scale, sprite_->rect.height * scale};
}

void Image::SetNativeSize() {
    RectTransform* rect = Rect();
    if (!rect || !sprite_) return;
    const Vector2 size = NativeSize();
    rect->SetSizeWithCurrentAnchors(0, size.x);
    rect->SetSizeWithCurrentAnchors(1, size.y);
}

float Image::PreferredSize(int axis) const {
    if (!sprite_) return 0;
    const Vector2 size = NativeSize();
    return axis == 0 ? size.x : size.y;
}

// Turns the sprite's pixel rectangle into fractions of the texture: x 64 and width 32 in a texture
// 128 wide become 0.5 and 0.25. Without a usable texture the full 0 to 1 range is returned, which
// also avoids dividing by zero.
Rect Image::SpriteUv() const {
    if (!sprite_ || !sprite_->texture || sprite_->texture->width <= 0 || sprite_->texture->height <= 0)
        return {0, 0, 1, 1};
    const auto width = static_cast<float>(sprite_->texture->width);
    const auto height = static_cast<float>(sprite_->texture->height);
    return {sprite_->rect.x / width, sprite_->rect.y / height, sprite_->rect.width / width, sprite_->rect.height / height};
}

engine::Rect Image::DrawnArea(const RectTransform& rect) const {
    engine::Rect area = rect.LocalRect();
    const Vector2 native = NativeSize();
    if (!preserveAspect_ || native.x <= 0 || native.y <= 0 || area.width <= 0 || area.height <= 0) return area;
    const float spriteRatio = native.x / native.y;
    const Vector2 pivot = rect.Pivot();
    // A sprite wider in shape than the area keeps the full width and loses height; otherwise it
    // keeps the height. A square sprite in a 200 by 100 area becomes 100 wide, and a pivot x of
    // 0.5 moves it 50 to the right.
    if (spriteRatio > area.width / area.height) {
        const float height = area.width / spriteRatio;
        area.y += (area.height - height) * pivot.y;
        area.height = height;
    } else {
        const float width = area.height * spriteRatio;
        area.x += (area.width - width) * pivot.x;
        area.width = width;
    }
    return area;
}

UiMesh Image::BuildMesh() const {
    UiMesh mesh;
    OnPopulateMesh(mesh);
    ApplyMeshModifiers(mesh);
    return mesh;
}

void Image::OnPopulateMesh(UiMesh& mesh) const {
    const RectTransform* rect = Rect();
    if (!rect) return;
    const engine::Rect area = DrawnArea(*rect);
    const engine::Rect uv = SpriteUv();
    if (type_ == ImageType::Tiled) {
        AddTiles(mesh, area, uv, NativeSize());
        return;
    }
    // A full fill takes the plain quad whatever the method, so the radial case below only sees
    // sweeps of less than a full turn.
    if (type_ != ImageType::Filled || fillAmount_ >= 1) {
        mesh.AddQuad(area, uv);
        return;
    }
    if (fillAmount_ <= 0) return;
    switch (fillMethod_) {
    case FillMethod::Horizontal: {
        const bool fromRight = fillOrigin_ == 1;
        const float width = area.width * fillAmount_, uvWidth = uv.width * fillAmount_;
        mesh.AddQuad({fromRight ? area.XMax() - width : area.x, area.y, width, area.height},
                     {fromRight ? uv.XMax() - uvWidth : uv.x, uv.y, uvWidth, uv.height});
        break;
    }
    case FillMethod::Vertical: {
        const bool fromTop = fillOrigin_ == 1;
        const float height = area.height * fillAmount_, uvHeight = uv.height * fillAmount_;
        mesh.AddQuad({area.x, fromTop ? area.YMax() - height : area.y, area.width, height},
                     {uv.x, fromTop ? uv.YMax() - uvHeight : uv.y, uv.width, uvHeight});
        break;
    }
    case FillMethod::Radial360: {
        static constexpr float OriginDegrees[] = {-90, 0, 90, 180};
        // The clamp keeps any stored origin inside the table. Angles grow counter-clockwise, so a
        // clockwise fill sweeps negative: a quarter from the bottom runs from -90 to -180, the
        // middle of the left edge.
        const float start = OriginDegrees[std::clamp(fillOrigin_, 0, 3)];
        const float sweep = 360 * fillAmount_ * (fillClockwise_ ? -1.0f : 1.0f);
        mesh.AddFan(RadialOutline(area, start, sweep), area, uv);
        break;
    }
    }
}

void Image::ReadFields(const FieldReader& fields) {
    Graphic::ReadFields(fields);
    fields.ReadAsset("sprite", sprite_);
    std::int32_t number = static_cast<std::int32_t>(type_);
    // The range check must match the enumerators, and their order is part of the stored data,
    // since WriteFields saves the plain numbers.
    if (fields.Read("type", number)) type_ = number >= 0 && number <= 3 ? static_cast<ImageType>(number) : ImageType::Simple;
    number = static_cast<std::int32_t>(fillMethod_);
    if (fields.Read("fillMethod", number))
        fillMethod_ = number >= 0 && number <= 2 ? static_cast<FillMethod>(number) : FillMethod::Radial360;
    float amount = fillAmount_;
    if (fields.Read("fillAmount", amount)) SetFillAmount(amount);
    fields.Read("fillOrigin", fillOrigin_);
    fields.Read("fillClockwise", fillClockwise_);
    fields.Read("preserveAspect", preserveAspect_);
    // The sprite was read straight into its field, bypassing SetSprite, so the layout is told
    // here.
    LayoutInputChanged();
}

void Image::WriteFields(FieldWriter& fields) const {
    Graphic::WriteFields(fields);
    fields.Write("sprite", std::static_pointer_cast<Asset>(sprite_));
    fields.Write("type", static_cast<std::int32_t>(type_));
    fields.Write("fillMethod", static_cast<std::int32_t>(fillMethod_));
    fields.Write("fillAmount", fillAmount_);
    fields.Write("fillOrigin", fillOrigin_);
    fields.Write("fillClockwise", fillClockwise_);
    fields.Write("preserveAspect", preserveAspect_);
}

}  // namespace engine
