#pragma once
// The title scene: resets the session, shows the version and the search id, and on one touch checks
// the terms version and leads to the agreement, the login, an automatic recovery or registration.

#include "engine/Ref.h"
#include "shell/ViewBase.h"

#include <string>

namespace engine {
class Animator;
class Button;
class Text;
}  // namespace engine
class NetworkIndicator;

struct TitleNodeGroup {
    TitleNodeGroup() = default;
    explicit TitleNodeGroup(const engine::Object& root);

    engine::Ref<engine::Button> TouchToStart;        ///< "Ref_TouchToStartObj/Ref_TouchToStart"
    engine::Ref<engine::Button> ButtonSupport;       ///< "Ref_Button_Support"
    engine::Ref<engine::Button> ButtonDataTransfer;  ///< "Ref_Button_DataTransfer"
    engine::Ref<engine::Text> Version;               ///< "Ref_Ver"
    engine::Ref<engine::Text> PlayerId;              ///< "Ref_Player_id"
};

class Title final : public ViewBase {
public:
    static constexpr const char* TermVersionHeader = "X-TERM-VERSION";
    static constexpr const char* TitleBgm = "bgm001";

    /// The engine-preference keys of the device's account for the configured game-server host.
    static std::string SearchIdKey();
    static std::string TermVersionKey();

    const std::string& TermVersion() const { return m_TermVersion; }
    const TitleNodeGroup& NodeGroup() const { return m_NodeGroup; }

    /// Shows the stored search id unless it is "0".
    void UpdateSearchId();
    void OnTouchToStart();
    void TermVersionRequestSuccess(NetworkIndicator& indicator);
    /// With an account the login starts; without one, the automatic recovery (an account taken over is
    /// shown and the start button takes touches again) and then registration.
    /// The agreement popup continues here once the player has agreed.
    void ProceedWithAccount();
    /// The abandoned start: plays "Return", and the start button takes touches again.
    void PlayReturn();

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    /// The session of the previous account goes: the user-state mirror and the session holders.
    void SetUp() override;
    void Start() override;

private:
    engine::Animator* TitleAnimator() const;

    TitleNodeGroup m_NodeGroup;
    std::string m_TermVersion = "0";
};
