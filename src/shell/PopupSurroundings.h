#pragma once
// What the popups need to know of the screens around them: whether the battle scene is current and
// whether an event-quest result popup is open. Until the scene manager and the events screens
// register their answers at start-up, the default answers no to both.

#include "state/SeamRegistration.h"

class PopupSurroundings {
public:
    virtual ~PopupSurroundings() = default;
    virtual bool InBattleScene() const { return false; }
    /// An EventQuestResult or EventQuestResultExpire popup exists.
    virtual bool EventQuestResultOpen() const { return false; }
};

/// nullptr restores the default; the implementation must outlive its registration.
inline void SetPopupSurroundings(const PopupSurroundings* surroundings) {
    SeamRegistration<const PopupSurroundings>::Set(surroundings);
}
inline const PopupSurroundings& GetPopupSurroundings() { return SeamRegistration<const PopupSurroundings>::Get(); }
