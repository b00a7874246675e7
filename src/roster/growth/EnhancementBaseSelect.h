#pragma once
// The base selection scene: one list page of the owned records that can be the base of the flow chosen
// on the enhancement top screen, in the saved order of the flow's sort menu, with the sort button, the
// stat form switch and the way back to the top screen. The sort popup and the notice about ended event
// characters rebuild the page through StartPageTransition.

#include "engine/Routine.h"
#include "roster/growth/EnhancementBaseSelect_NodeGroup.h"
#include "shell/ViewBase.h"
#include "state/session/EnhancementTopItem.h"
#include "ui/SortingMenuNumber.h"
#include "ui/Thum205x115ExtendForm.h"

#include <optional>
#include <span>
#include <string>

class EnhancementBaseSelectPage;

/// Main thread only.
class EnhancementBaseSelect final : public ViewBase {
public:
    /// The sort menu of the flow; nullopt for no flow.
    static std::optional<SortingMenuNumber> MenuOf(EnhancementTopItem flow);
    /// The key under which the flow's stat form is stored; empty for no flow.
    static std::string FormKeyOf(EnhancementTopItem flow);
    /// The forms the flow's thumbnails step through.
    static std::span<const Thum205x115ExtendForm> FormsOf(EnhancementTopItem flow);

    /// Replaces the page by one built afresh from the saved sort order (the old page disappears first).
    void StartPageTransition();
    /// The next form of the flow's list on every thumbnail shown, stored; pages built later take it.
    void SwitchForm();

    const EnhancementBaseSelect_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    Thum205x115ExtendForm Form() const { return m_Thum205x115ExtendForm; }
    /// The page under the page position; nullptr while none is there.
    EnhancementBaseSelectPage* Page() const;

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    void SetUp() override;
    void Start() override;
    void OnAfterAppear() override;

private:
    engine::Routine PageTransitionEnumerator();

    EnhancementBaseSelect_NodeGroup m_NodeGroup;
    Thum205x115ExtendForm m_Thum205x115ExtendForm = Thum205x115ExtendForm::Lv;
};
