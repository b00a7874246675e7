#pragma once
// The first-run registration popup: a name, "user/regist" with the handshake's first half, and the
// account's common key and search id stored on the device; the login starts once it has closed.

#include "engine/Ref.h"
#include "shell/PopupBase.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine
class NetworkIndicator;
namespace Tessera::Accounts {
class RandomString;
}  // namespace Tessera::Accounts

struct UserNameNodeGroup {
    UserNameNodeGroup() = default;
    explicit UserNameNodeGroup(const engine::Object& root);

    engine::Ref<engine::InputField> UserNameText;  ///< "Ref_InputField"
    engine::Ref<engine::Button> ButtonRandom;      ///< "Ref_Button_NameRandom"
    engine::Ref<engine::Button> ButtonClose;       ///< "Ref_ButtonClose", the decide button
    engine::Ref<engine::Text> ButtonCloseText;     ///< "Ref_ButtonClose/Ref_Text"
};

class UserName final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_UserName2";
    static constexpr const char* TemplatePath = "User_Name2.prefab";
    static constexpr std::size_t RandomLength = 32;

    /// Under the popup root; the caller shows it. nullptr (logged) when the template is missing.
    static UserName* Create();

    void StartUserRegist();

    const UserNameNodeGroup& NodeGroup() const { return m_NodeGroup; }
    bool LoginPending() const { return m_Login; }

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    void Update() override;
    void OnAfterDisappear() override;

private:
    void OnRegistered(NetworkIndicator& indicator, const Tessera::Accounts::RandomString& random);

    UserNameNodeGroup m_NodeGroup;
    bool m_InputFocued = false;
    bool m_Login = false;
};
