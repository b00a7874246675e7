#pragma once
// The popup after a wipe-out that allows no continue: the text of its type and one way out, OK,
// which runs the end action (the battle's give-up).

#include "shell/PopupBase.h"

#include <functional>

class GameOverConfirm final : public PopupBase {
public:
    enum class Type {
        Continue_Zero = 0,    // every continue the quest allows is used
        Continue_CanNot = 1,  // the quest allows no continue
    };

    static constexpr const char* BundlePath = "Download/UiPopup/Pack_GameOverConfirm";
    static constexpr const char* TemplatePath = "GameOverConfirm.prefab";
    static constexpr const char* ContinueZeroTextName = "Ref_Text_Continue_Zero";
    static constexpr const char* ContinueCanNotTextName = "Ref_Text_Continue_CanNot";
    static constexpr const char* OkButtonName = "Ref_OkButton";

    /// Stores both and shows the popup.
    void Setup(Type type, std::function<void()> end);

protected:
    /// Hides the text of the other type and hands OK the end action.
    void Start() override;

private:
    Type m_type = Type::Continue_Zero;
    std::function<void()> m_end;
};
