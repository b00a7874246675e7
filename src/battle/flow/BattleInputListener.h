#pragma once
// The battle view's input: the back key opens the pause menu.

#include "battle/flow/Battle.h"
#include "shell/InputListener.h"

#include <optional>

/// Attached by the battle view's appear sequence. Main thread only.
class BattleInputListener final : public InputListener {
public:
    /// Whether the back key may open the pause menu: the pause button takes taps, no popup is open and
    /// the battle has not failed.
    static bool CanOpenPauseMenu(bool pauseButtonInteractable, bool popupOpen, Battle::Status state);
    /// Tests only: forgets the shared back-key action.
    static void Reset() { backKeyAction_.reset(); }

protected:
    void SetUp() override;

private:
    /// Made on first use and shared by every battle listener.
    static const Call& BackKeyAction();
    static void OnBackKey();

    inline static std::optional<Call> backKeyAction_;
};
