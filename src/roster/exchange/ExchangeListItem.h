#pragma once
// One row of the recipe list: the reward with its name and number, up to four things to pay, the end of
// the offer's period, its remaining counts and why it cannot be exchanged now. A row is pointed at
// another offer when the list reuses it for another slot.

#include "engine/Ref.h"
#include "shell/InputListener.h"
#include "shell/ViewBase.h"
#include "state/session/SaveExchangeReward.h"

#include <array>
#include <optional>
#include <string>

namespace engine {
class Button;
class Object;
}
class Thum205x115;
class Thum205x115Extend;

/// Children of the row's root; a child the template lacks stays none.
struct ExchangeListItem_NodeGroup {
    ExchangeListItem_NodeGroup() = default;
    explicit ExchangeListItem_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> ThumPosition;
    engine::Ref<engine::Object> NameText;
    engine::Ref<engine::Object> CountText;  ///< template with "<item_count>"
    std::array<engine::Ref<engine::Object>, 4> BaseItemThumPositions;
    engine::Ref<engine::Object> LimitlessTimeText;
    engine::Ref<engine::Object> TimeLimit;      ///< the root of the two texts below
    engine::Ref<engine::Object> TimeLimitDate;  ///< "<year>", "<month>", "<day>"
    engine::Ref<engine::Object> TimeLimitTime;  ///< "<hour>", "<minute>", "<second>"
    engine::Ref<engine::Object> ExchangeButton;
    engine::Ref<engine::Object> TimeOverText;
    engine::Ref<engine::Object> TotalExchangeCountOverText;
    engine::Ref<engine::Object> LackOfBaseItemsText;
    engine::Ref<engine::Object> ExchangeLimitCountGroup;
    engine::Ref<engine::Object> CharaFace;
    engine::Ref<engine::Object> BlackBoard;
    engine::Ref<engine::Object> TodayExchangeCountOverText;
    engine::Ref<engine::Object> MonthlyExchangeCountOverText;
};

/// Main thread only.
class ExchangeListItem final : public ViewBase {
public:
    static constexpr const char* ClassName = "ExchangeListItem";
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_ExchangeList";
    static constexpr const char* TemplatePath = "ExchangeListItem.prefab";
    /// Ends of periods further than this many days ahead are shown as no end.
    static constexpr double LimitlessDays = 999.0;

    /// A row under parent showing the offer; the caller starts its appear sequence. nullptr (logged)
    /// when the template cannot be loaded.
    static ExchangeListItem* Create(const SaveExchangeReward& exchangeReward, engine::Object* parent);

    /// Shows the offer in every part of the row.
    void SetExchangeReward(const SaveExchangeReward& exchangeReward);
    const SaveExchangeReward& ExchangeReward() const { return m_ExchangeReward; }
    /// While the daily or the monthly over text is shown.
    bool CoveredByBlackBoardBecouseOfExchangeCountOver() const;

    /// The exchange button: the confirmation of the offer.
    void OnExchangeButtonClick();
    /// The face: the bonus character's detail popup.
    void OnCharaFaceClick();

    const ExchangeListItem_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    Thum205x115* RewardThum() const { return m_RewardThum.Get(); }
    /// The thumbnail of recipe slot index (0 to 3), nullptr while none was needed.
    Thum205x115Extend* BaseThum(int index) const;

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    void SetUp() override;

private:
    void SetBaseItems();
    void SetPeriod();
    void SetCounts();
    void SetSeal();
    void SetCharaFace();

    ExchangeListItem_NodeGroup m_NodeGroup;
    SaveExchangeReward m_ExchangeReward;
    engine::Ref<Thum205x115> m_RewardThum;
    std::array<engine::Ref<Thum205x115Extend>, 4> m_BaseThums;
    std::optional<std::string> m_OriginalCountText;
    std::optional<std::string> m_OriginalDateText;
    std::optional<std::string> m_OriginalTimeText;
};

/// The exchange button and the face.
class ExchangeListItem_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
