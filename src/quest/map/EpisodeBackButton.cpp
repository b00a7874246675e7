/*
 * Ends the open route map by setting its End flag, either from the close button or from the back
 * key, then plays the closing sound and hides the button's object.
 */
#include "quest/map/EpisodeBackButton.h"

#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "quest/map/QuestMainMenu.h"
#include "quest/routes/EpisodeQuest.h"

void EpisodeBackButton::SetUp() {
    const engine::Ref<EpisodeBackButton> self = this;
    if (engine::Object* close = GetObject().FindDescendant(ButtonName))
        if (auto* button = close->GetComponent<engine::Button>())
            AddClickListener(*button, [self] {
                if (self) self->Close();
            });
    AddAndroidBackButtonListener([self] {
        // The back key is ignored here while the main menu is open; a tap on the button has no
        // such condition.
        if (self && !GetQuestMainMenu().IsOpen()) self->Close();
    });
}

void EpisodeBackButton::Close() {
    EpisodeQuest* routeMap = EpisodeQuest::Instance();
    if (!routeMap) return;
    routeMap->End = true;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(CloseSound);
    GetObject().SetActive(false);
}
