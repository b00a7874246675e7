/*
 * Holds a label's text settings, lays the text out on request and makes one quad per code point
 * for mesh modifiers. Setters go through Change, which marks the geometry dirty; while the label
 * is enabled, TextGeometry calls RebuildGeometry in the late phase, and this rebuilds if something
 * changed or the rectangle has a new size. Layout, the preferred sizes and the quads all derive
 * from the same base style and wrap width, so they agree on where lines break.
 */
#include "engine/Text.h"

#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/TextGeometry.h"
#include "engine/Utf8.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

/// A character's quad as two triangles over its corners bottom-left, top-left, top-right,
/// bottom-right.
void AddCharacterQuad(UiMesh& mesh, float left, float right, float bottom, float top) {
    const std::array<Vector2, 6> corners{{{left, bottom}, {left, top}, {right, top}, {right, top}, {right, bottom}, {left, bottom}}};
    for (const Vector2& corner : corners) {
        // Taken before the push, so it is the index of the vertex about to be added. Vertices are
        // not shared between triangles: character n owns vertices 6n to 6n + 5, so the third one
        // has 12 to 17.
        mesh.indices.push_back(static_cast<int>(mesh.vertices.size()));
        mesh.vertices.push_back({corner, {}});
    }
}

}  // namespace

void Text::SetText(std::string text) { Change(text_, std::move(text)); }

// The clamp applies to the drawn size; fontSize_ keeps the value it was given.
TextStyle Text::BaseStyle() const {
    // Sizes come from templates; keep them in the range the parser allows for tags.
    const float size = std::clamp(static_cast<float>(fontSize_), RichText::MinSize, RichText::MaxSize);
    return {DrawColor(), size, fontStyle_ == FontStyle::Bold};
}

std::vector<TextRun> Text::Runs() const {
    return supportRichText_ ? RichText::Parse(text_, BaseStyle()) : RichText::Plain(text_, BaseStyle());
}

// Walks the source text and the placed glyphs side by side, giving each code point a quad even
// when it has no glyph. It parses the markup itself instead of calling Runs because it also needs
// the tag spans.
UiMesh Text::CharacterGeometry() const {
    std::vector<TagSpan> tags;
    auto runs = supportRichText_ ? RichText::Parse(text_, BaseStyle(), &tags) : RichText::Plain(text_, BaseStyle());
    TextLayout layout = TextLayout::Build(std::move(runs), WrapWidth(), lineSpacing_);
    const RectTransform* rect = Rect();
    const engine::Rect area = rect ? rect->LocalRect() : engine::Rect{};
    layout.Align(area.width, area.height, alignment_);

    // Points into layout, which must therefore not be changed or rebuilt once the list is filled.
    struct Placed {
        const PlacedGlyph* glyph;
        const TextLine* line;
    };
    std::vector<Placed> glyphs;
    for (const TextLine& line : layout.Lines())
        for (const PlacedGlyph& glyph : line.glyphs) glyphs.push_back({&glyph, &line});

    UiMesh mesh;
    // The byte count is an upper bound for the number of code points, so the vectors need not
    // grow.
    mesh.vertices.reserve(text_.size() * 6);
    mesh.indices.reserve(text_.size() * 6);
    const TextLine* firstLine = layout.Lines().empty() ? nullptr : &layout.Lines().front();
    // The pen marks where zero-width quads go. It starts at the beginning of the first line, for
    // markup that precedes the first glyph. Lines are measured downwards from the top while local
    // y points up, hence the subtraction from YMax.
    float penX = area.x + (firstLine ? firstLine->x : 0);
    float penY = area.YMax() - (firstLine ? firstLine->top + firstLine->baseline : 0);
    std::size_t next = 0;
    std::size_t tag = 0;
    for (std::size_t at = 0; at < text_.size();) {
        while (tag < tags.size() && tags[tag].end <= at) ++tag;
        // Must be tested before NextCodepoint, which moves at past the character.
        const bool markup = tag < tags.size() && tags[tag].begin <= at;
        const char32_t c = NextCodepoint(text_, at);
        // Blanks dropped at a wrap have no glyph; every other character has the next one.
        if (markup || c == U'\n' || c == U'\r' || next == glyphs.size() || glyphs[next].glyph->codepoint != c) {
            // next stays where it is, so the waiting glyph is matched against a later character.
            // With <b> and </b> as markup, "<b>A</b>" gives eight quads, of which only the fourth
            // has a width.
            AddCharacterQuad(mesh, penX, penX, penY, penY);
            continue;
        }
        const auto [glyph, line] = glyphs[next++];
        // The glyph is already consumed, so the walk stays in step. In a height of 40, three lines
        // of 16 aligned to the top start at 0, 16 and 32; the third would end at 48 and is left
        // out. Aligned to the middle they start at -4, 12 and 28, and only the second remains.
        if (verticalOverflow_ == VerticalWrapMode::Truncate && (line->top < 0 || line->top + line->height > area.height)) {
            AddCharacterQuad(mesh, penX, penX, penY, penY);
            continue;
        }
        const float size = layout.Runs()[glyph->run].style.size;
        const float left = area.x + line->x + glyph->x;
        // A blank gets no width, and the pen stays at its left edge. Later glyphs are unaffected,
        // as they take their place from the layout.
        penX = TextLayout::IsBlank(c) ? left : left + glyph->advance;
        penY = area.YMax() - line->top - line->baseline;
        // The quad reaches from below the baseline to above it and is exactly size high, whatever
        // the line spacing.
        AddCharacterQuad(mesh, left, penX, penY - (1 - TextLayout::Ascent) * size, penY + TextLayout::Ascent * size);
    }
    return mesh;
}

void Text::RebuildGeometry() {
    const RectTransform* rect = Rect();
    const Vector2 size = rect ? rect->Size() : Vector2{};
    if (!geometryDirty_ && size == geometrySize_) return;
    // Cleared before the modifiers run, so that a change one of them makes to this label marks it
    // dirty again for a later pass.
    geometryDirty_ = false;
    geometrySize_ = size;
    if (!HasMeshModifier()) return;
    UiMesh mesh = CharacterGeometry();
    ApplyMeshModifiers(mesh);
}

// TextGeometry keeps a plain pointer to the label, so each Add must be matched by the Remove in
// OnDisable.
void Text::OnEnable() { GetRuntime().Service<TextGeometry>().Add(*this); }

void Text::OnDisable() { GetRuntime().Service<TextGeometry>().Remove(*this); }

// 0 stands for unbounded lines, which is how TextLayout::Build takes it; a label without a
// RectTransform does not wrap either.
float Text::WrapWidth() const {
    const RectTransform* rect = Rect();
    return horizontalOverflow_ == HorizontalWrapMode::Wrap && rect ? rect->Size().x : 0;
}

// Applies no truncation: lines that do not fit the height are still in the result.
TextLayout Text::Layout() const {
    TextLayout layout = TextLayout::Build(Runs(), WrapWidth(), lineSpacing_);
    const RectTransform* rect = Rect();
    const Vector2 size = rect ? rect->Size() : Vector2{};
    layout.Align(size.x, size.y, alignment_);
    return layout;
}

float Text::PreferredWidth() const { return TextLayout::Build(Runs(), 0, lineSpacing_).Width(); }

float Text::PreferredHeight() const { return TextLayout::Build(Runs(), WrapWidth(), lineSpacing_).Height(); }

// Assigns members directly instead of through Change, so it marks the geometry dirty itself and
// reports the layout change once at the end.
void Text::ReadFields(const FieldReader& fields) {
    Graphic::ReadFields(fields);
    geometryDirty_ = true;
    fields.Read("text", text_);
    fields.Read("fontSize", fontSize_);
    // Starts from the current value, and the style is assigned only if Read reports success. A
    // number other than 1 gives Normal.
    std::int32_t number = static_cast<std::int32_t>(fontStyle_);
    if (fields.Read("fontStyle", number)) fontStyle_ = number == 1 ? FontStyle::Bold : FontStyle::Normal;
    number = static_cast<std::int32_t>(alignment_);
    if (fields.Read("alignment", number)) alignment_ = TextAnchorFromInt(number);
    fields.ReadAsset("font", font_);
    fields.Read("supportRichText", supportRichText_);
    fields.Read("lineSpacing", lineSpacing_);
    number = static_cast<std::int32_t>(horizontalOverflow_);
    if (fields.Read("horizontalOverflow", number))
        horizontalOverflow_ = number == 1 ? HorizontalWrapMode::Overflow : HorizontalWrapMode::Wrap;
    number = static_cast<std::int32_t>(verticalOverflow_);
    // Here 0 is the special case: any other number gives Overflow.
    if (fields.Read("verticalOverflow", number))
        verticalOverflow_ = number == 0 ? VerticalWrapMode::Truncate : VerticalWrapMode::Overflow;
    LayoutInputChanged();
}

// Enums are written as their enumerator numbers, which ReadFields maps back, so reordering the
// enumerators would change the meaning of stored data.
void Text::WriteFields(FieldWriter& fields) const {
    Graphic::WriteFields(fields);
    fields.Write("text", std::string_view(text_));
    fields.Write("fontSize", fontSize_);
    fields.Write("fontStyle", static_cast<std::int32_t>(fontStyle_));
    fields.Write("alignment", static_cast<std::int32_t>(alignment_));
    fields.Write("font", std::static_pointer_cast<Asset>(font_));
    fields.Write("supportRichText", supportRichText_);
    fields.Write("lineSpacing", lineSpacing_);
    fields.Write("horizontalOverflow", static_cast<std::int32_t>(horizontalOverflow_));
    fields.Write("verticalOverflow", static_cast<std::int32_t>(verticalOverflow_));
}

}  // namespace engine
