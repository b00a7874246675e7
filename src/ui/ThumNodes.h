#pragma once
// What the thumbnails and cards do to their nodes: switch them, give their images sprites by content
// path, write their texts, and the value words their sprite paths are made of.

#include "content/AttackType.h"
#include "content/Rarity.h"
#include "engine/Ref.h"
#include "ui/PartyRole.h"
#include "ui/extensions/Attribute.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Image;
class Object;
}  // namespace engine

namespace thumbnail {

/// Icons of the resident common bundle, each followed by a value word and ".png".
inline constexpr std::string_view AttributeIcon = "Download/UiScene/Pack_Common/Attribute/icon_attribute_";
inline constexpr std::string_view AttackTypeIcon = "Download/UiScene/Pack_Common/AttackType/icon_type_";
inline constexpr std::string_view RarityIcon = "Download/UiScene/Pack_Common/Icon/icon_rarity_";
inline constexpr std::string_view PartyRoleLabel = "Download/UiScene/Pack_Common/Label/icon_partymember_";

/// The value's name; a value without one gives its number, as the sprite names were made.
std::string Word(Rarity value);
std::string Word(Attribute value);
std::string Word(AttackType value);
std::string Word(PartyRole value);

/// prefix + word + ".png".
template <typename Value>
std::string SpritePath(std::string_view prefix, Value value) {
    return std::string(prefix) + Word(value) + ".png";
}
/// None hides the label; any other role shows it with the sprite of the role's number in two digits
/// for Leader to Sub, of the role's name above.
void ShowPartyRoleLabel(const engine::Ref<engine::Object>& label, PartyRole role);
/// The element stone's picture placed by the stone's layout row: position (long + current) times the
/// factor, scale long times current. A stone without a row keeps its placement.
void PlaceByLongLayout(const engine::Ref<engine::Object>& picture, int32_t elementStoneId, float factor);

/// The node's image; nullptr for a node that is gone or has none.
engine::Image* ImageOf(const engine::Ref<engine::Object>& node);
/// Each does nothing for a node that is gone.
void SetActive(const engine::Ref<engine::Object>& node, bool active);
bool IsActive(const engine::Ref<engine::Object>& node);
/// The sprite of the path on the node's image; a path without an asset leaves the image without one.
void SetSprite(const engine::Ref<engine::Object>& node, std::string_view path);
/// Shows the node with the sprite.
void ShowSprite(const engine::Ref<engine::Object>& node, std::string_view path);
void SetText(const engine::Ref<engine::Object>& node, std::string text);
/// The node's text; empty without one.
std::string GetText(const engine::Ref<engine::Object>& node);
/// Every occurrence of the placeholder replaced.
std::string Replace(std::string text, std::string_view placeholder, std::string_view value);

}  // namespace thumbnail
