#include "engine/Text.h"

#include "engine/Fields.h"
#include "engine/RectTransform.h"

#include <algorithm>

namespace engine {

std::vector<TextRun> Text::Runs() const {
    // Sizes come from templates; keep them in the range the parser allows for tags.
    const float size = std::clamp(static_cast<float>(fontSize_), RichText::MinSize, RichText::MaxSize);
    const TextStyle base{DrawColor(), size, fontStyle_ == FontStyle::Bold};
    return supportRichText_ ? RichText::Parse(text_, base) : RichText::Plain(text_, base);
}

float Text::WrapWidth() const {
    const RectTransform* rect = Rect();
    return horizontalOverflow_ == HorizontalWrapMode::Wrap && rect ? rect->Size().x : 0;
}

TextLayout Text::Layout() const {
    TextLayout layout = TextLayout::Build(Runs(), WrapWidth(), lineSpacing_);
    const RectTransform* rect = Rect();
    const Vector2 size = rect ? rect->Size() : Vector2{};
    layout.Align(size.x, size.y, alignment_);
    return layout;
}

float Text::PreferredWidth() const { return TextLayout::Build(Runs(), 0, lineSpacing_).Width(); }

float Text::PreferredHeight() const { return TextLayout::Build(Runs(), WrapWidth(), lineSpacing_).Height(); }

void Text::ReadFields(const FieldReader& fields) {
    Graphic::ReadFields(fields);
    fields.Read("text", text_);
    fields.Read("fontSize", fontSize_);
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
}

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
}

}  // namespace engine
