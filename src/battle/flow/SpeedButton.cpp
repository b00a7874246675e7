/*
 * Toggles the battle between speeds 1 and 2. Start applies the stored preference and hooks the
 * button, a click goes through SetSpeed as well, and OnDestroy unhooks the button.
 */
#include "battle/flow/SpeedButton.h"

#include "battle/flow/Battle.h"
#include "battle/flow/BattleSystemSpeed.h"
#include "content/AssetBundleCache.h"
#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/ComponentQueries.h"
#include "engine/Image.h"
#include "script/CharacterBodySkeleton.h"
#include "shell/TimeUtil.h"
#include "state/PlayerCaches.h"

void SpeedButton::SetSpeed(int speed) {
    PlayerCaches::SetInt("BattleSystemSpeed", speed);
    TimeUtil::SetAnimationTimeScale(static_cast<float>(speed));
    if (SoundManager* sound = SoundManager::Instance()) sound->SetSeFrequencyRatio(static_cast<float>(speed));
    if (auto* image = GetComponent<engine::Image>())
        image->SetSprite(AssetBundleCache::GetSprite(speed == 1 ? NormalSprite : DoubleSprite));
    // Runs after the time scale is set, because UpdateTimeScale is not given the speed.
    for (CharacterBodySkeleton* body : engine::FindComponents<CharacterBodySkeleton>(GetRuntime()))
        body->UpdateTimeScale();
}

void SpeedButton::Start() {
    SetSpeed(static_cast<int>(StoredBattleSystemSpeed()));
    button_ = GetComponent<engine::Button>();
    if (engine::Button* button = button_.Get())
        clickToken_ = button->OnClick().Add([this] { OnClick(); });
}

void SpeedButton::OnDestroy() {
    // The callback captures this, so it must be removed before the component goes; the button
    // itself may already be gone.
    if (engine::Button* button = button_.Get()) button->OnClick().Remove(clickToken_);
}

void SpeedButton::OnClick() {
    // The open pause menu disables the battle view.
    if (Battle* battle = Battle::Instance(); battle && !battle->Enabled()) return;
    // 1 becomes 2, and 2 or any other stored value goes back to 1.
    SetSpeed(StoredBattleSystemSpeed() == 1 ? 2 : 1);
}
