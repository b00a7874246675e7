#pragma once
// A row of the present box: the present's thumbnail, name, count, reason and the dates its tab shows.

#include "engine/Event.h"
#include "engine/Ref.h"
#include "events/present/PresentBoxRules.h"
#include "net/DateTime.h"
#include "shell/ViewBase.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class ButtonExtra;
class SavePresent;
class Thum205x115;
namespace engine {
class Object;
class Text;
}  // namespace engine

/// A date group: its root and the two texts under it, with the texts as the template has them.
struct PresentListItemDate {
    PresentListItemDate() = default;
    explicit PresentListItemDate(engine::Object* root);

    engine::Ref<engine::Object> Root;
    engine::Ref<engine::Text> YearMonthDay;   ///< "Ref_YearMonthDay"
    engine::Ref<engine::Text> HourMinute;     ///< "Ref_HourMinute"
    std::string yearMonthDayTemplate;
    std::string hourMinuteTemplate;
};

struct PresentListItem_NodeGroup {
    PresentListItem_NodeGroup() = default;
    explicit PresentListItem_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> MaxIcon;            ///< "Ref_MaxIcon"
    engine::Ref<engine::Text> NameText;             ///< "Ref_PresentNameText/Ref_Name"
    engine::Ref<engine::Text> CountBodyText;        ///< "Ref_PresentNameText/Ref_Num"
    engine::Ref<engine::Object> ThumPosition;       ///< "Ref_ThumPosition"
    engine::Ref<ButtonExtra> ButtonArea;            ///< "Ref_ButtonArea"
    engine::Ref<ButtonExtra> ThumLongTouchArea;     ///< "Ref_ThumLongTouchArea"
    engine::Ref<engine::Text> PresentReasenText;    ///< "Ref_PresentReasonText"
    PresentListItemDate DeleteDate;                 ///< "Ref_PresentDeleteText"
    PresentListItemDate AcquisitionDate;            ///< "Ref_PresentAcquisitionText"
    PresentListItemDate ReceiveDate;                ///< "Ref_PresentReceiveText"
};

/// Main thread only.
class PresentListItem final : public ViewBase {
public:
    static constexpr const char* TemplatePath = "PresentListItem.prefab";
    using ClickAction = std::function<void(PresentListItem&)>;

    /// Under parent, showing the present; nullptr (logged) when the template cannot be loaded.
    static PresentListItem* Create(std::shared_ptr<SavePresent> present, PresentBoxTab tab, engine::Object* parent);

    /// Shows the present as the tab shows it; a reused row shows only this present's dates.
    void SetPresent(std::shared_ptr<SavePresent> present, PresentBoxTab tab);
    void AddClickAction(ClickAction action);
    const std::shared_ptr<SavePresent>& ReferencedSavePresent() const { return m_ReferencedSavePresent; }
    /// The tap on the row: its click actions in the order added.
    void OnClick();
    /// The thumbnail's long-press action (by default its detail popup); whether it had one.
    bool OnThumLongTouch();

    Thum205x115* Thum() const { return m_Thum.Get(); }
    bool MaxIconShown() const;
    const PresentListItem_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    std::optional<InputListenerClass> InputListenerType() const override;

    /// Fills the group's texts from its templates and shows it; a time missing or past the calendar's
    /// four-digit years cannot be written as a date and hides the group.
    static void ShowDate(PresentListItemDate& date, std::optional<DateTime> time);

private:
    PresentListItem_NodeGroup m_NodeGroup;
    std::shared_ptr<SavePresent> m_ReferencedSavePresent;
    engine::Ref<Thum205x115> m_Thum;
    engine::Event<PresentListItem&> m_ClickEvent;
};
