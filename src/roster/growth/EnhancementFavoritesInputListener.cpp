/*
 * Connects the favourites popup's buttons to its methods through one helper, which skips a missing
 * button, tests the popup again at click time and plays the cue, if there is one, before the
 * action.
 */
#include "roster/growth/EnhancementFavoritesInputListener.h"

#include "content/SoundManager.h"
#include "engine/Button.h"
#include "roster/growth/EnhancementFavorites.h"

namespace {

constexpr const char* ChoiceSe = "se_cmn_choice";
constexpr const char* OkSe = "se_cmn_ok";

}  // namespace

void EnhancementFavoritesInputListener::SetUp() {
    engine::Ref<EnhancementFavorites> popup = GetComponent<EnhancementFavorites>();
    if (!popup) return;
    const EnhancementFavoritesNodeGroup& nodes = popup->NodeGroup();
    // The inner handler runs long after SetUp has returned, so it captures the Ref, the cue name
    // and the action by value and nothing of this function by reference.
    const auto onClick = [this, popup](const engine::Ref<engine::Button>& button, const char* cueName, auto action) {
        if (!button) return;
        AddClickListener(*button, [popup, cueName, action] {
            if (!popup) return;
            if (cueName)
                if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(cueName);
            action(*popup);
        });
    };

    // A null cue name makes the close button silent here.
    onClick(nodes.Common.Close, nullptr, [](EnhancementFavorites& target) { target.Disappear(); });
    for (const auto& [rarity, button] : nodes.RarityType)
        onClick(button, ChoiceSe, [rarity = rarity](EnhancementFavorites& target) { target.EnableRarity(rarity); });
    for (const auto& [other, button] : nodes.Other)
        onClick(button, ChoiceSe, [other = other](EnhancementFavorites& target) { target.EnableOther(other); });
    onClick(nodes.Common.Set, OkSe, [](EnhancementFavorites& target) { target.SortExec(); });
    onClick(nodes.Common.Reset, ChoiceSe, [](EnhancementFavorites& target) { target.AllReset(); });
    AddAndroidBackButtonListener([popup] {
        if (popup && popup->IsNeareset()) popup->Disappear();
    });
}
