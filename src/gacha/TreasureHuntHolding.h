#pragma once
// The treasure hunt's period notice: a popup naming the campaign's start and end. Nothing of the
// treasure hunt opens it; any caller may.

#include "engine/Ref.h"
#include "net/DateTime.h"
#include "shell/InputListener.h"
#include "shell/PopupBase.h"

#include <string>

namespace TreasureHuntPeriod {

/// The running period's start and end, the zero date-time for both without a stored period.
DateTime Start();
DateTime End();
/// "開催期間 <color=orange>" start " 〜 " end "</color>", each in the short Japanese form.
std::string NoticeText(DateTime start, DateTime end);
/// "開催期間は" start " 〜 " end.
std::string NoteText(DateTime start, DateTime end);

}  // namespace TreasureHuntPeriod

struct TreasureHuntHolding_NodeGroup {
    TreasureHuntHolding_NodeGroup() = default;
    explicit TreasureHuntHolding_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> CloseButton;  ///< "Ref_PopFrame/Ref_CloseButton"
    engine::Ref<engine::Object> PriodText;    ///< "Ref_PopFrame/Ref_PagePosition/TreasureHuntHoldingPage/PriodText"
};

class TreasureHuntHolding final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_TreasureHunt";
    static constexpr const char* TemplatePath = "TreasureHuntHolding.prefab";

    /// Filled, not yet appeared; nullptr (logged) without its template.
    static TreasureHuntHolding* Create();
    void SetPriodText();
    const TreasureHuntHolding_NodeGroup& NodeGroup() const { return m_NodeGroup; }

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    void SetUp() override;

private:
    TreasureHuntHolding_NodeGroup m_NodeGroup;
};

class TreasureHuntHolding_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
