/*
 * Builds one row of the present list and fills it from a saved present. Create makes the view,
 * looks up its nodes once and passes the present to SetPresent, which may be called again to reuse
 * the row. The tab decides which of the three date groups can appear, and the thumbnail is
 * replaced on each fill. A tap raises the row's click event with the row itself as argument, while
 * a long press is handed to the current thumbnail.
 */
#include "events/present/PresentListItem.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "events/present/PresentBox.h"
#include "events/present/PresentListItem_InputListener.h"
#include "shell/ButtonExtra.h"
#include "shell/ViewNodeLookup.h"
#include "state/possession/SavePresent.h"
#include "state/session/TemporaryReward.h"
#include "ui/ThumNodes.h"
#include "ui/Thum205x115.h"

#include <date/date.h>

#include <utility>

namespace {

std::string TemplateText(const engine::Ref<engine::Text>& text) { return text ? text->GetText() : std::string(); }

}  // namespace

// The template texts are read here, before ShowDate first overwrites them. Members are initialised
// in declaration order, so YearMonthDay and HourMinute must stay declared ahead of the two
// template strings that read through them. A null root leaves both text refs empty.
PresentListItemDate::PresentListItemDate(engine::Object* root)
    : Root(root),
      YearMonthDay(root ? FindNodeComponent<engine::Text>(*root, "Ref_YearMonthDay") : nullptr),
      HourMinute(root ? FindNodeComponent<engine::Text>(*root, "Ref_HourMinute") : nullptr),
      yearMonthDayTemplate(TemplateText(YearMonthDay)),
      hourMinuteTemplate(TemplateText(HourMinute)) {}

PresentListItem_NodeGroup::PresentListItem_NodeGroup(const engine::Object& root)
    : MaxIcon(root.Find("Ref_MaxIcon")),
      NameText(FindNodeComponent<engine::Text>(root, "Ref_PresentNameText/Ref_Name")),
      CountBodyText(FindNodeComponent<engine::Text>(root, "Ref_PresentNameText/Ref_Num")),
      ThumPosition(root.Find("Ref_ThumPosition")),
      ButtonArea(FindNodeComponent<ButtonExtra>(root, "Ref_ButtonArea")),
      ThumLongTouchArea(FindNodeComponent<ButtonExtra>(root, "Ref_ThumLongTouchArea")),
      PresentReasenText(FindNodeComponent<engine::Text>(root, "Ref_PresentReasonText")),
      DeleteDate(root.Find("Ref_PresentDeleteText")),
      AcquisitionDate(root.Find("Ref_PresentAcquisitionText")),
      ReceiveDate(root.Find("Ref_PresentReceiveText")) {}

PresentListItem* PresentListItem::Create(std::shared_ptr<SavePresent> present, PresentBoxTab tab, engine::Object* parent) {
    auto* item = CreateView<PresentListItem>(PresentBox::BundlePath, TemplatePath, parent);
    if (!item) return nullptr;
    // The nodes must be looked up before SetPresent, which writes through these refs and skips the
    // empty ones.
    item->m_NodeGroup = PresentListItem_NodeGroup(item->GetObject());
    item->SetPresent(std::move(present), tab);
    return item;
}

// A missing time hides the group silently; a time that cannot be written as a date hides it with a
// warning.
void PresentListItem::ShowDate(PresentListItemDate& date, std::optional<DateTime> time) {
    bool shown = false;
    if (time) {
        // Flooring, unlike truncation, keeps times before the epoch on their own day: one hour
        // before 1970-01-01 00:00 gives 1969-12-31.
        const date::year_month_day day{date::floor<date::days>(*time)};
        // Both limits are included, so year 9999 is shown and year 10000 is not.
        shown = day.ok() && day.year() >= date::year{1} && day.year() <= date::year{9999};
        if (!shown) engine::Log(engine::LogLevel::Warning, "present row: a time outside the calendar hides its date");
    }
    thumbnail::SetActive(date.Root, shown);
    if (!shown) return;
    // The fill starts from the stored template, not from the text on screen, whose placeholders
    // are gone after the first fill.
    if (engine::Text* text = date.YearMonthDay.Get())
        text->SetText(PresentBoxRules::FillYearMonthDay(date.yearMonthDayTemplate, *time));
    if (engine::Text* text = date.HourMinute.Get())
        text->SetText(PresentBoxRules::FillHourMinute(date.hourMinuteTemplate, *time));
}

void PresentListItem::SetPresent(std::shared_ptr<SavePresent> present, PresentBoxTab tab) {
    m_ReferencedSavePresent = std::move(present);
    const SavePresent* shown = m_ReferencedSavePresent.get();
    // With a null present the row keeps its earlier looks, though ReferencedSavePresent already
    // returns null.
    if (!shown) return;
    if (engine::Text* name = m_NodeGroup.NameText.Get())
        name->SetText(TemporaryReward::GetNameFromTypeAndId(shown->present_type, shown->present_id));
    // Received presents never show the icon, whatever the possession check would say.
    thumbnail::SetActive(m_NodeGroup.MaxIcon, tab != PresentBoxTab::ReceivedList && shown->IsPossessionOver());
    // Every group is hidden first because the switch touches only its own tab's groups. A row
    // reused from LimitedList for LimitlessList would otherwise keep its delete date.
    thumbnail::SetActive(m_NodeGroup.DeleteDate.Root, false);
    thumbnail::SetActive(m_NodeGroup.AcquisitionDate.Root, false);
    thumbnail::SetActive(m_NodeGroup.ReceiveDate.Root, false);
    switch (tab) {
    case PresentBoxTab::ReceivedList: ShowDate(m_NodeGroup.ReceiveDate, shown->received_time); break;
    case PresentBoxTab::LimitedList:
        ShowDate(m_NodeGroup.AcquisitionDate, shown->created_time);
        ShowDate(m_NodeGroup.DeleteDate, shown->expire_time);
        break;
    case PresentBoxTab::LimitlessList: ShowDate(m_NodeGroup.AcquisitionDate, shown->created_time); break;
    }
    if (engine::Text* count = m_NodeGroup.CountBodyText.Get()) count->SetText(std::to_string(shown->present_num));
    // The old thumbnail is detached before it is destroyed, so it no longer sits under
    // ThumPosition when the new one is created there.
    if (Thum205x115* old = m_Thum.Get()) {
        old->GetObject().SetParent(nullptr, false);
        GetRuntime().Destroy(old->GetObject());
    }
    m_Thum = Thum205x115::Create(shown->present_type, shown->present_id, 1, m_NodeGroup.ThumPosition.Get());
    if (Thum205x115* thum = m_Thum.Get()) thum->Appear();
    if (engine::Text* reason = m_NodeGroup.PresentReasenText.Get()) reason->SetText(shown->text);
}

void PresentListItem::AddClickAction(ClickAction action) {
    // Empty actions are dropped here, since calling an empty std::function throws when the event
    // is raised.
    if (action) m_ClickEvent.Add(std::move(action));
}

void PresentListItem::OnClick() { m_ClickEvent.Raise(*this); }

// A row without a thumbnail answers false, just like a thumbnail without a long-press action.
bool PresentListItem::OnThumLongTouch() {
    const Thum205x115* thum = m_Thum.Get();
    return thum && thum->OnLongPress();
}

bool PresentListItem::MaxIconShown() const { return m_NodeGroup.MaxIcon && m_NodeGroup.MaxIcon->ActiveSelf(); }

std::optional<InputListenerClass> PresentListItem::InputListenerType() const {
    return InputListenerClass::Of<PresentListItem_InputListener>();
}
