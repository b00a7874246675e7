/*
 * Holds the toggles of the favourites popup and moves them between the stored option, the flags
 * and the button tints. Create loads the view, resolves its nodes and sets the toggles from the
 * option stored for the current flow. Clicks then flip single flags through EnableRarity and
 * EnableOther, and SortExec turns the flags back into an option and stores it. The flags are the
 * state that counts; the tints just follow them.
 */
#include "roster/growth/EnhancementFavorites.h"

#include "engine/Button.h"
#include "engine/Object.h"
#include "roster/growth/EnhancementFavoritesInputListener.h"
#include "roster/growth/SaveEnhancementFavoritesOrder.h"
#include "state/session/TemporaryEnhancementData.h"
#include "ui/SceneObjectExtentions.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

using Other = EnhancementFavoritesOtherOrder;

// These two lists decide which keys the flag maps hold and in what order. A value left out would
// have no flag, and Flip would ignore its button.
constexpr std::array Rarities{Rarity::R, Rarity::SR, Rarity::UR, Rarity::LE};
constexpr std::array Others{Other::LevelOne, Other::ExpEnahancement, Other::SkillUp, Other::Evolution,
                            Other::TypeMatch};

template <typename Value>
bool Holds(const std::optional<std::vector<Value>>& list, Value value) {
    // A missing list holds nothing, just like an empty one, so both leave the toggles off.
    return list && std::find(list->begin(), list->end(), value) != list->end();
}

template <typename Value>
std::vector<Value> ValuesOn(const tsl::ordered_map<Value, bool>& flags) {
    // The map iterates in insertion order, so the list follows Rarities or Others and not the
    // order of the clicks: UR switched on before R still gives R, UR.
    std::vector<Value> on;
    for (const auto& [value, flag] : flags)
        if (flag) on.push_back(value);
    return on;
}

void SetActive(const engine::Ref<engine::Object>& node, bool active) {
    if (node) node->SetActive(active);
}

template <typename Value>
void Tint(const tsl::ordered_map<Value, engine::Ref<engine::Button>>& buttons, Value value, bool on) {
    const auto button = buttons.find(value);
    if (button == buttons.end() || !button->second) return;
    SceneObjectExtentions::SetMultiplicativeColor(
        button->second->GetObject(), on ? EnhancementFavorites::m_EnableColor : EnhancementFavorites::m_DisableColor);
}

template <typename Value>
void Flip(tsl::ordered_map<Value, bool>& flags, const tsl::ordered_map<Value, engine::Ref<engine::Button>>& buttons,
          Value value) {
    auto flag = flags.find(value);
    if (flag == flags.end()) return;
    const bool on = !flag->second;
    // An ordered_map iterator gives read-only access through its arrow; value() is the way to
    // write without a second lookup.
    flag.value() = on;
    Tint(buttons, value, on);
}

}  // namespace

// Inserts every key up front. The other constructor and AllReset walk the maps and change just the
// keys they find, so they depend on this having run.
EnhancementFavorites::FavoritesSortFlag::FavoritesSortFlag() {
    for (const Rarity rarity : Rarities) RarityType[rarity] = false;
    for (const EnhancementFavoritesOtherOrder other : Others) Other[other] = false;
}

EnhancementFavorites::FavoritesSortFlag::FavoritesSortFlag(const EnhancementFavoritesSortingOption& option)
    : FavoritesSortFlag() {
    for (auto flag = RarityType.begin(); flag != RarityType.end(); ++flag)
        flag.value() = Holds(option.ExclusionRarity, flag->first);
    for (auto flag = Other.begin(); flag != Other.end(); ++flag) flag.value() = Holds(option.ExclusionOther, flag->first);
}

// Repeats the choice documented at EnhancementFavoritesSortingOption::Defaults, so a change of the
// defaults has to be made in both places.
void EnhancementFavorites::FavoritesSortFlag::AllReset() {
    for (auto flag = RarityType.begin(); flag != RarityType.end(); ++flag) flag.value() = flag->first == Rarity::R;
    for (auto flag = Other.begin(); flag != Other.end(); ++flag) flag.value() = flag->first == EnhancementFavoritesOtherOrder::LevelOne;
}

EnhancementFavoritesSortingOption EnhancementFavorites::FavoritesSortFlag::Option() const {
    EnhancementFavoritesSortingOption option;
    option.ExclusionRarity = ValuesOn(RarityType);
    option.ExclusionOther = ValuesOn(Other);
    return option;
}

EnhancementFavorites* EnhancementFavorites::Create() {
    EnhancementFavorites* popup = CreateView<EnhancementFavorites>(BundlePath, TemplatePath);
    if (!popup) return nullptr;
    // The nodes must be resolved before SetUpToggles, which tints and hides through them.
    popup->m_NodeGroup = EnhancementFavoritesNodeGroup(popup->GetObject());
    popup->SetUpToggles();
    return popup;
}

std::optional<InputListenerClass> EnhancementFavorites::InputListenerType() const {
    return InputListenerClass::Of<EnhancementFavoritesInputListener>();
}

void EnhancementFavorites::SetUpToggles() {
    const EnhancementTopItem flow = TemporaryEnhancementData::SelectedTopItem();
    m_SortFlag = FavoritesSortFlag(SaveEnhancementFavoritesOrder::Instance().ReadOption(flow));
    TintToggles();
    // Stones have no attack type to match.
    if (flow == EnhancementTopItem::EnhancementElementStone) {
        const auto typeMatch = m_NodeGroup.Other.find(Other::TypeMatch);
        if (typeMatch != m_NodeGroup.Other.end() && typeMatch->second) typeMatch->second->GetObject().SetActive(false);
    }
    SetActive(m_NodeGroup.FavoritesSelection, true);
    SetActive(m_NodeGroup.Character, false);
    SetActive(m_NodeGroup.ElementStone, false);
    SetActive(m_NodeGroup.Equipment, false);
    SetActive(m_NodeGroup.Common.On, false);
    SetActive(m_NodeGroup.Common.Off, false);
    SetActive(m_NodeGroup.Common.Decide, false);
}

void EnhancementFavorites::TintToggles() {
    for (const auto& [rarity, on] : m_SortFlag.RarityType) Tint(m_NodeGroup.RarityType, rarity, on);
    for (const auto& [other, on] : m_SortFlag.Other) Tint(m_NodeGroup.Other, other, on);
}

void EnhancementFavorites::EnableRarity(Rarity rarity) { Flip(m_SortFlag.RarityType, m_NodeGroup.RarityType, rarity); }

void EnhancementFavorites::EnableOther(EnhancementFavoritesOtherOrder other) {
    Flip(m_SortFlag.Other, m_NodeGroup.Other, other);
}

void EnhancementFavorites::SortExec() {
    // The flow is read again here and not kept from SetUpToggles. It must not change while the
    // popup is open, or the toggles of one flow would be stored under another.
    SaveEnhancementFavoritesOrder::Instance().WriteOption(m_SortFlag.Option(), TemporaryEnhancementData::SelectedTopItem());
    Disappear();
}

void EnhancementFavorites::AllReset() {
    m_SortFlag.AllReset();
    // The reset writes the flags without touching the buttons, so all tints are renewed
    // afterwards.
    TintToggles();
}
