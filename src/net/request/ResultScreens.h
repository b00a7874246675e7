#pragma once
// What the result-code handlers do to the screens of later subsystems: the scene manager, the title,
// the battle, the quest map and entry form, the exchange, the information page, the store page and the
// login procedure. The scene manager answers at start-up (SceneSurroundings); until a screen is
// registered, every answer is "none" and every step does nothing.

#include "state/SeamRegistration.h"

#include <cstdint>
#include <string>

class ResultScreens {
public:
    /// The scene numbers the handlers tell apart.
    static constexpr int32_t SceneNone = 0;
    static constexpr int32_t SceneTitle = 3;
    static constexpr int32_t SceneBattle = 5;
    static constexpr int32_t SceneQuestMap = 6;
    static constexpr int32_t SceneGacha = 7;

    virtual ~ResultScreens() = default;
    /// The scene manager's active scene.
    virtual int32_t ActiveScene() const { return SceneNone; }
    /// Switches to the title scene, forced.
    virtual void NextSceneTitle() {}
    /// Plays the state "Return" on the title screen's animator.
    virtual void PlayTitleReturn() {}
    /// Creates and shows the information popup on the page of the link (the list for an empty link).
    virtual void OpenInformation(const std::string& /*link*/) {}
    /// Opens the application's store page with the platform's URL opener.
    virtual void OpenMarketPage() {}
    /// Starts the running battle's transition to the scene that follows it; nothing outside a battle.
    virtual void JumpBattleToNextScene() {}
    /// When a quest entry form is shown: closes it and ends the current episode's map sequence.
    virtual void CloseQuestEntryFormAndEndEpisode() {}
    /// Creates and shows the action-point shortage popup for the quest of the battle record.
    virtual void OpenLackOfQuestStartAp() {}
    /// Closes the open exchange confirmation and rebuilds the exchange list.
    virtual void CloseExchangeConfirmAndRefreshList() {}
    /// The login procedure's give-up of the quest that ended outside its period.
    virtual void OnOutsidePeriodError() {}
};

/// nullptr restores the default; the screens must outlive their registration.
inline void SetResultScreens(ResultScreens* screens) { SeamRegistration<ResultScreens>::Set(screens); }
inline ResultScreens& GetResultScreens() { return SeamRegistration<ResultScreens>::Get(); }
