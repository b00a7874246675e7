/*
 * Turns values into sprite names and applies sprites, texts and visibility to nodes that may be
 * missing. Words come from name tables and end up in content paths, which SetSprite resolves
 * through the asset cache. The node helpers check the node, and the component where they need one,
 * so callers can pass on the result of a failed search.
 */
#include "ui/ThumNodes.h"

#include "content/AssetBundleCache.h"
#include "content/MasterLayoutElementStone.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "ui/ThumRecords.h"

#include <fmt/format.h>

#include <span>

namespace {

// The names are parts of asset file names, so changing one here changes which sprite is looked up.
constexpr EnumMember RarityNames[] = {{"R", 1}, {"SR", 2}, {"UR", 3}, {"LE", 4}};
constexpr EnumMember AttackTypeNames[] = {{"None", 0}, {"Attack", 1}, {"Defense", 2}, {"Magic", 3}, {"Balance", 4}};

// Searches by number: among the rarities 3 gives "UR", while 7 has no entry and gives "7".
template <typename Value>
std::string NameIn(std::span<const EnumMember> names, Value value) {
    const auto number = static_cast<int64_t>(value);
    for (const EnumMember& member : names)
        if (member.value == number) return std::string(member.name);
    return std::to_string(number);
}

}  // namespace

namespace thumbnail {

std::string Word(Rarity value) { return NameIn(RarityNames, value); }
std::string Word(Attribute value) { return NameIn(EnumNames(value), value); }
std::string Word(AttackType value) { return NameIn(AttackTypeNames, value); }
std::string Word(PartyRole value) { return NameIn(EnumNames(value), value); }

void ShowPartyRoleLabel(const engine::Ref<engine::Object>& label, PartyRole role) {
    if (role == PartyRole::None) return SetActive(label, false);
    // None has already returned, so only real roles get here. The number is padded to two digits,
    // so 3 becomes "03".
    if (role >= PartyRole::Leader && role <= PartyRole::Sub)
        return ShowSprite(label, fmt::format("{}{:02d}.png", PartyRoleLabel, static_cast<int32_t>(role)));
    ShowSprite(label, SpritePath(PartyRoleLabel, role));
}

void PlaceByLongLayout(const engine::Ref<engine::Object>& picture, int32_t elementStoneId, float factor) {
    const auto layout = FindRow(MasterData::layoutElementStone(), elementStoneId);
    if (!layout || !picture) return;
    const engine::Vector3 position = picture->LocalPosition();
    const engine::Vector3 scale = picture->LocalScale();
    // With long_x 100, x 50 and factor 0.64 the new x is 150 * 0.64 = 96. The factor does not
    // touch the scale, and z becomes 1 in both. Repeating the call would start from 96 and move
    // the picture again.
    picture->SetLocalPosition({(layout->long_x() + position.x) * factor, (layout->long_y() + position.y) * factor, 1});
    picture->SetLocalScale({layout->long_scale_x() * scale.x, layout->long_scale_y() * scale.y, 1});
}

engine::Image* ImageOf(const engine::Ref<engine::Object>& node) {
    return node ? node->GetComponent<engine::Image>() : nullptr;
}

void SetActive(const engine::Ref<engine::Object>& node, bool active) {
    if (node) node->SetActive(active);
}

bool IsActive(const engine::Ref<engine::Object>& node) { return node && node->ActiveSelf(); }

void SetSprite(const engine::Ref<engine::Object>& node, std::string_view path) {
    if (engine::Image* image = ImageOf(node)) image->SetSprite(AssetBundleCache::GetSprite(path));
}

void ShowSprite(const engine::Ref<engine::Object>& node, std::string_view path) {
    // The node is switched on even if it has no image or the path has no asset.
    SetActive(node, true);
    SetSprite(node, path);
}

void SetText(const engine::Ref<engine::Object>& node, std::string text) {
    if (!node) return;
    if (auto* label = node->GetComponent<engine::Text>()) label->SetText(std::move(text));
}

std::string GetText(const engine::Ref<engine::Object>& node) {
    const auto* label = node ? node->GetComponent<engine::Text>() : nullptr;
    return label ? label->GetText() : std::string();
}

std::string Replace(std::string text, std::string_view placeholder, std::string_view value) {
    // An empty placeholder is found at every position, so the loop below would not end for a
    // non-empty value.
    if (placeholder.empty()) return text;
    // The search resumes behind the inserted value, so a value that itself contains the
    // placeholder is not expanded again.
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

}  // namespace thumbnail
