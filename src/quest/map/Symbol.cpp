/*
 * Dresses the symbols of the quest map with labels, touch areas and an icon material, and works
 * out where a figure stands on them. SetupLabel takes the id from a symbol's node name, looks up
 * its text in the master data and hangs two templates below the symbol. The child names it gives
 * matter later: "Label" marks a symbol as done, and "Touch" is what SetAllRaycast looks for beside
 * "Icon".
 */
#include "quest/map/Symbol.h"

#include "content/AssetBundleCache.h"
#include "content/MasterData.h"
#include "content/MasterMapSymbol.h"
#include "engine/Asset.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "ui/SceneObjectExtentions.h"

#include <charconv>
#include <fmt/format.h>

namespace {

float SymbolSpriteHeight(const engine::Image* image) {
    return image && image->GetSprite() ? image->GetSprite()->rect.height : 0;
}

engine::Rect SymbolIconRect(const engine::Object& g) {
    const engine::Object* icon = g.Find("Icon");
    const auto* rect = icon ? icon->GetComponent<engine::RectTransform>() : nullptr;
    return rect ? rect->LocalRect() : engine::Rect{};
}

/// The text of the symbol's label: the name of its master row, or empty when the row is missing.
std::string SymbolLabelName(int32_t id) {
    for (const auto& row : MasterData::mapSymbol())
        if (row && row->id() == id) return row->name();
    return {};
}

// Counts UTF-8 code points by skipping continuation bytes (10xxxxxx): "é" takes two bytes but
// counts as one, so the label width follows the characters, not the encoding.
std::size_t SymbolCharacterCount(const std::string& text) {
    std::size_t count = 0;
    for (const unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

engine::Object* SymbolInstantiate(const char* path, engine::Object& symbol) {
    engine::Object* made = AssetBundleCache::GetInstantiatedTemplate(path, &symbol);
    if (!made) {
        engine::Log(engine::LogLevel::Error, fmt::format("Symbol: no template {}", path));
        return nullptr;
    }
    made->SetLocalPosition(engine::Vector3{});
    made->SetLocalScale(engine::Vector3::One());
    return made;
}

}  // namespace

Symbol* Symbol::Instance() {
    engine::Runtime* runtime = engine::Runtime::Current();
    engine::Object* map = runtime ? runtime->Find("QuestMap") : nullptr;
    if (!map) return nullptr;
    engine::Object* root = map->Name() == "Symbol" ? map : map->FindDescendant("Symbol");
    return root ? root->GetComponent<Symbol>() : nullptr;
}

std::optional<int32_t> Symbol::IdOf(std::string_view name) {
    constexpr std::string_view prefix = "sym";
    if (!name.starts_with(prefix) || name.size() == prefix.size()) return std::nullopt;
    const std::string_view digits = name.substr(prefix.size());
    int32_t id = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    // from_chars accepts a leading minus, hence the test of the first character. "sym012" gives
    // 12; "sym12a" stops early and a number too large for int32_t sets error, so both give none.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.front() == '-') return std::nullopt;
    return id;
}

std::string Symbol::NameOf(int32_t id) { return fmt::format("sym{:03}", id); }

void Symbol::Start() {
    const std::shared_ptr<engine::Material> material = AssetBundleCache::GetMaterial(IconMaterial);
    for (engine::Object* symbol : GetObject().Children())
        if (engine::Object* icon = symbol->Find("Icon"))
            if (auto* image = icon->GetComponent<engine::Image>()) image->SetMaterial(material);
}

void Symbol::SetupLabels() {
    for (engine::Object* symbol : GetObject().Children()) SetupLabel(*symbol);
}

void Symbol::SetupLabel(engine::Object& symbol) {
    if (!symbol.ActiveSelf() || symbol.Find("Label")) return;
    const std::optional<int32_t> id = IdOf(symbol.Name());
    if (!id) return;
    // Measured before the label is added, so the image found is one of the symbol's own; 0 when it
    // has no sprite.
    const float h = SymbolSpriteHeight(symbol.GetComponentInChildren<engine::Image>(true));

    if (engine::Object* label = SymbolInstantiate(LabelTemplate, symbol)) {
        const float h2 = SymbolSpriteHeight(label->GetComponentInChildren<engine::Image>(true));
        // With centred sprites the label's top meets the symbol's lower edge: heights of 100 and
        // 30 give y = -65.
        label->SetLocalPosition({0, -h2 / 2 - h / 2, 0});
        label->SetName("Label");
        label->SetSiblingIndex(1);
        const std::string name = SymbolLabelName(*id);
        if (auto* text = label->Find("Text") ? label->Find("Text")->GetComponent<engine::Text>() : nullptr)
            text->SetText(name);
        if (auto* rect = label->GetComponent<engine::RectTransform>()) {
            // The template's own width is scaled by the character count, plus a fixed 105: a width
            // of 200 and 5 characters give 200 * 5 * 24 / 200 + 105 = 225.
            const float width = rect->LocalRect().width * static_cast<float>(SymbolCharacterCount(name)) * 24 / 200 + 105;
            rect->SetSizeWithCurrentAnchors(0, width);
        }
    }
    if (engine::Object* touch = SymbolInstantiate(TouchTemplate, symbol)) {
        if (auto* rect = touch->GetComponent<engine::RectTransform>()) rect->SetSizeDelta({TouchSize, TouchSize});
        SceneObjectExtentions::SetMultiplicativeColor(*touch, {1, 1, 1, 0});
        touch->SetName("Touch");
    }
}

// Touch areas exist only after SetupLabel; one made after this call keeps the flag of its
// template.
void Symbol::SetAllRaycast(bool flag) {
    for (engine::Object* symbol : GetObject().Children())
        for (const char* part : {"Icon", "Touch"})
            if (engine::Object* node = symbol->Find(part))
                if (auto* image = node->GetComponent<engine::Image>()) image->SetRaycastTarget(flag);
}

engine::Vector3 Symbol::SymbolLocalPos(const engine::Object& g) {
    engine::Vector3 base = g.LocalPosition();
    if (!g.Name().starts_with("sym")) {
        const engine::Object* parent = g.Parent();
        const engine::Object* grand = parent ? parent->Parent() : nullptr;
        const engine::Object* third = grand ? grand->Parent() : nullptr;
        // A route point adds the offsets of its parent and of the node three levels up; the level
        // between is left out, and no scale is applied to the sums.
        if (parent) base = base + parent->LocalPosition();
        if (third) base = base + third->LocalPosition();
    }
    const engine::Rect r = SymbolIconRect(g);
    base.y -= r.height / 2;
    // Starts from the icon's lower edge and lifts the point on larger icons only. At scale 1 a
    // height of 100 gives -50 + 56 = 6 above the node, a height of 30 gives -15; without an icon
    // the point is unchanged.
    if (r.height > 40) base.y += 56 / g.LocalScale().y;
    return base;
}
