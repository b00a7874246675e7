/*
 * Fades images and texts, alone or over a whole object tree, keeping the alpha written inside
 * rich-text tags in step with the text's own colour.
 */
#include "ui/AlphaUtility.h"

#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Text.h"

#include <fmt/format.h>

#include <string>

namespace {

/// The alpha byte as the tags write it: truncated, upper-case hex of two digits at least, then ">".
std::string Marker(float alpha) { return fmt::format("{:02X}>", static_cast<int>(alpha * 255)); }

// The search resumes behind the inserted text, so it ends even when both markers are equal.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

void AlphaUtility::SetAlpha(engine::Object& target, float alpha) {
    // An image takes precedence: a text on the same object is then left alone.
    if (auto* image = target.GetComponent<engine::Image>()) {
        engine::Color color = image->GetColor();
        color.a = alpha;
        image->SetColor(color);
        return;
    }
    if (auto* text = target.GetComponent<engine::Text>()) {
        engine::Color color = text->GetColor();
        // Kept because the tags are found by the alpha being replaced: going from 1 to 0.5 turns
        // "FF>" into "7F>".
        const float old = color.a;
        color.a = alpha;
        text->SetColor(color);
        text->SetText(ReplaceAll(text->GetText(), Marker(old), Marker(alpha)));
    }
}

void AlphaUtility::AlphaObj(engine::Object* target, float alpha) {
    if (!target) return;
    SetAlpha(*target, alpha);
    for (engine::Object* child : target->Children()) AlphaObj(child, alpha);
}
