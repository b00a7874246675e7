#pragma once
// The exchange top scene: the exchange shops open now, one tab per kind (quest and event shops; the
// alchemy shop is reached from the alchemy top), a shop's entry opening its recipe list over the
// scene. Back returns to the shop.

#include "content/ExchangeType.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "shell/InputListener.h"
#include "shell/ViewBase.h"

#include <map>
#include <optional>

class ExchangeTopPage;
namespace engine {
class Button;
class Object;
}  // namespace engine

struct ExchangeTop_NodeGroup {
    ExchangeTop_NodeGroup() = default;
    explicit ExchangeTop_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Button> BackButton;  ///< "Ref_button_back"
    /// The look of the tab on show: "Ref_Tab/Ref_Tab_quest_exchange_on", "Ref_Tab/Ref_Tab_event_exchange_on".
    std::map<ExchangeType, engine::Ref<engine::Object>> ActiveTabs;
    /// The tappable look of the others: "Ref_Tab/Ref_Tab_quest_exchange_off", "Ref_Tab/Ref_Tab_event_exchange_off".
    std::map<ExchangeType, engine::Ref<engine::Object>> InactiveTabs;
    engine::Ref<engine::Object> PagePosition;  ///< "Ref_PagePosition", the parent of the one page shown
};

/// Main thread only. The first page is built once the scene has appeared; a tab switch lets the old
/// page disappear before the new one is built, and tab taps are refused while a switch runs and for
/// the tab on show.
class ExchangeTop final : public ViewBase {
public:
    void SwitchTab(ExchangeType type);
    /// To the shop scene.
    void OnBackButtonClick();

    ExchangeType Type() const { return m_Type; }
    bool IsSwitchingTab() const { return IsRunningEnumerator(m_SwitchTabEnumerator); }
    ExchangeTop_NodeGroup NodeGroup() const { return m_NodeGroup; }
    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    void SetUp() override;
    void Start() override;
    void OnAfterAppear() override;

private:
    /// The page below the position; nullptr while none is.
    ExchangeTopPage* ShownPage() const;
    void SetTabLook();
    engine::Routine SwitchTabEnumerator(ExchangeType type);

    ExchangeTop_NodeGroup m_NodeGroup;
    ExchangeType m_Type = ExchangeType::Quest;
    Enumerator m_SwitchTabEnumerator;
};

/// The back button, the inactive tabs ("se_cmn_tab"), and the back key to the shop while no popup
/// and no open main menu covers the screen.
class ExchangeTop_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
