#pragma once
// A label: UTF-8 text with optional rich-text markup, drawn with a TrueType font.

#include "engine/Asset.h"
#include "engine/Graphic.h"
#include "engine/LayoutSource.h"
#include "engine/TextAnchor.h"
#include "engine/TextLayout.h"

#include <memory>
#include <string>

namespace engine {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class FontStyle { Normal, Bold };

/// Without a font of its own the label is drawn with the default font (IPA Gothic).
class Text : public Graphic, public LayoutSource {
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    std::int32_t FontSize() const { return fontSize_; }
    void SetFontSize(std::int32_t size) { fontSize_ = size; }
    FontStyle GetFontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style) { fontStyle_ = style; }
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    const std::shared_ptr<Font>& GetFont() const { return font_; }
    void SetFont(std::shared_ptr<Font> font) { font_ = std::move(font); }
    bool SupportRichText() const { return supportRichText_; }
    void SetSupportRichText(bool rich) { supportRichText_ = rich; }
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }
    HorizontalWrapMode HorizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { horizontalOverflow_ = mode; }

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

private:
    float WrapWidth() const;

    std::string text_;
    std::int32_t fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    std::shared_ptr<Font> font_;
    bool supportRichText_ = true;
    float lineSpacing_ = 1;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
};

}  // namespace engine
