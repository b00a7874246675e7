/*
 * Connects the right area's buttons to scene switches, music and the lock message. SetUp reads the
 * nodes from the view on its own object and adds a listener for each button found, so a button the
 * template lacks is passed over. The handlers capture nothing and so do not depend on the area
 * staying alive.
 */
#include "home/MainMenuRightArea_InputListener.h"

#include "content/SoundManager.h"
#include "engine/Button.h"
#include "home/MainMenuRightArea.h"
#include "home/MainMenuSwitch.h"
#include "shell/CommonPopup.h"
#include "state/session/TemporaryData.h"

using SceneList::Scene;

namespace {

/// The music starts at once, before the switch has completed.
void PlayBgm(const char* cue) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayBgm(cue, 0, 0);
}

}  // namespace

void MainMenuRightArea_InputListener::SetUp() {
    const MainMenuRightArea* area = GetComponent<MainMenuRightArea>();
    if (!area) return;
    const MainMenuRightArea_NodeGroup nodes = area->NodeGroup();
    if (engine::Button* quest = nodes.QuestButton.Get())
        AddClickListener(*quest, [] { SwitchScene(Scene::QuestMap); });
    if (engine::Button* gacha = nodes.GuildButton.Get())
        AddClickListener(*gacha, [] {
            // Zeroed before the switch is requested, so the gacha scene cannot start with a number
            // left from earlier.
            TemporaryData::GachaBannerLinkNumber() = 0;
            SwitchScene(Scene::Gacha);
            PlayBgm(MainMenuRightArea::GachaBgm);
        });
    if (engine::Button* alchemy = nodes.AlchemyButton.Get())
        AddClickListener(*alchemy, [] {
            SwitchScene(Scene::AlchemyTop);
            PlayBgm(MainMenuRightArea::AlchemyBgm);
        });
    if (engine::Button* locked = nodes.LockedAlchemyButton.Get())
        AddClickListener(*locked, [] {
            CommonPopup::Open(CommonPopupSmallNode::AlchemyLock, [](CommonPopup& popup) { popup.Disappear(); });
        });
}
