#pragma once
// A label: UTF-8 text with optional rich-text markup, drawn with a TrueType font.

#include "engine/Asset.h"
#include "engine/Graphic.h"
#include "engine/LayoutSource.h"
#include "engine/TextAnchor.h"
#include "engine/TextLayout.h"
#include "engine/UiMesh.h"

#include <memory>
#include <string>

namespace engine {

enum class HorizontalWrapMode { Wrap, Overflow };
/// Truncate leaves out the lines that do not fit wholly in the rectangle's height.
enum class VerticalWrapMode { Truncate, Overflow };
enum class FontStyle { Normal, Bold };

/// Without a font of its own the label is drawn with the default font (IPA Gothic).
class Text : public Graphic, public LayoutSource {
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    std::int32_t FontSize() const { return fontSize_; }
    void SetFontSize(std::int32_t size) { Change(fontSize_, size); }
    FontStyle GetFontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style) { Change(fontStyle_, style); }
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { Change(alignment_, alignment); }
    const std::shared_ptr<Font>& GetFont() const { return font_; }
    void SetFont(std::shared_ptr<Font> font) { Change(font_, std::move(font)); }
    bool SupportRichText() const { return supportRichText_; }
    void SetSupportRichText(bool rich) { Change(supportRichText_, rich); }
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) { Change(lineSpacing_, spacing); }
    HorizontalWrapMode HorizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { Change(horizontalOverflow_, mode); }
    VerticalWrapMode VerticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode mode) { Change(verticalOverflow_, mode); }

    /// One quad of six vertices (triangles 0-1-2 and 3-4-5, vertices 0 and 3 opposite corners) per
    /// code point of the text, in text order and local units; blanks, line breaks and markup get
    /// quads of zero width.
    UiMesh CharacterGeometry() const;
    /// Rebuilds the geometry in this frame's late phase even when nothing changed.
    void SetVerticesDirty() { geometryDirty_ = true; }

    /// The styled runs of the text (markup parsed when rich text is on), in the drawn colour.
    std::vector<TextRun> Runs() const;
    /// Lines placed in the current rectangle by the alignment, in the rectangle's units.
    TextLayout Layout() const;
    /// Width of the text on unbounded lines; height of the text wrapped at the current width.
    float PreferredWidth() const;
    float PreferredHeight() const;

    float MinSize(int) const override { return 0; }
    float PreferredSize(int axis) const override { return axis == 0 ? PreferredWidth() : PreferredHeight(); }
    float FlexibleSize(int) const override { return -1; }

    void ReadFields(const FieldReader& fields) override;
    void WriteFields(FieldWriter& fields) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class TextGeometry;

    template <typename T, typename U>
    void Change(T& field, U&& value) {
        if (field == value) return;
        field = std::forward<U>(value);
        geometryDirty_ = true;
        LayoutInputChanged();
    }
    TextStyle BaseStyle() const;
    float WrapWidth() const;
    /// After a change (of text, style, rectangle size or alignment) or a forced rebuild: the
    /// character geometry to the mesh modifiers of the object.
    void RebuildGeometry();

    std::string text_;
    std::int32_t fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    std::shared_ptr<Font> font_;
    bool supportRichText_ = true;
    float lineSpacing_ = 1;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Overflow;
    bool geometryDirty_ = true;
    Vector2 geometrySize_{};
};

}  // namespace engine
