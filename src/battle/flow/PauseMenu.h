#pragma once
// The popup shown while the player has paused the battle: close, resume and retire. Every way out
// applies the stored battle speed again and ends the pause-menu reason; the menu's own animations
// and sounds run at normal speed meanwhile.

#include "shell/PopupBase.h"

class PauseMenu final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_PauseMenu";
    static constexpr const char* TemplatePath = "PauseMenu.prefab";
    static constexpr const char* CloseButtonPath = "Ref_Node_window/Ref_CloseButton";
    static constexpr const char* ResumeButtonPath = "Ref_PauseMenu/Ref_ResumeButton";
    static constexpr const char* RetireButtonPath = "Ref_PauseMenu/Ref_RetireButton";

    /// Under the popup root without a back cover, not yet shown; during the first tutorial battle
    /// without the retire button and with the resume button centred. nullptr (logged) when the
    /// template cannot be loaded.
    static PauseMenu* Create();
    /// Pauses the battle for the menu, then creates the menu and shows it.
    static PauseMenu* PauseAndOpen();
    /// Starts the disappearance of every popup and resumes at once.
    static void CloseAllAndResume();
    /// The stored battle speed again, and the pause-menu reason ends.
    static void Resume();
    /// The first tutorial battle is being played: no retire, and a resumed battle opens unpaused.
    static bool IsTutorialBattle();

    /// Disappears, and resumes once it has gone.
    void Close();
    /// Fades out under the retire confirmation until it closes.
    void OpenRetireConfirm();

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    /// Animation time scale and sound-effect frequency ratio 1.
    void OnBeforeAppear() override;
};
