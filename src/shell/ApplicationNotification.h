#pragma once
// The notification that action points are full: scheduled when the game goes to the background
// while points still recover (if the player switched it on and the phone allows notifications),
// cancelled with every other local notification when the game comes back.

#include "engine/Component.h"

#include <cstdint>

class ApplicationNotification final : public engine::Component {
public:
    enum class NotificatonType : int32_t { MASTER = 1000, EVENT = 2000, AP_RECOVERY = 3000 };

    static constexpr const char* Title = "Quillhaven";
    static constexpr const char* Message = "ＡＰが全回復しました！";
    static constexpr const char* PushRecoveryKey = "Push_Recovery";
    /// Seconds one action point takes.
    static constexpr int32_t RecoverySeconds = 300;

    /// Seconds until the last missing point arrives; 0 when the points are full.
    static int32_t ApFullDelay();

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    static void ScheduleApRecovery();
};
