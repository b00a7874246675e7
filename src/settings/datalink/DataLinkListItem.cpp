/*
 * Fills a summary row for one game account: service icon, player data and the time since the last
 * login. Create hides every part that depends on the data and calls Show only when there is an
 * account. LastLogin then reduces the login time to one unit and a number, and ShowLastLogin turns
 * on the nodes for that unit. The later steps only add to what is visible, so they rely on the
 * hiding in Create.
 */
#include "settings/datalink/DataLinkListItem.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "settings/datalink/DataLinkServiceIcon.h"
#include "shell/ApplicationTime.h"
#include "shell/ViewNodeLookup.h"

#include <algorithm>
#include <chrono>
#include <string>

namespace {

engine::Object* FindNode(const engine::Object& root, std::string_view path) { return root.Find(path); }

void SetRowPartShown(const engine::Ref<engine::Object>& node, bool shown) {
    if (engine::Object* target = node.Get()) target->SetActive(shown);
}

// For components the switch acts on the object that carries them, not on the component itself.
template <typename T>
void SetRowPartShown(const engine::Ref<T>& component, bool shown) {
    if (T* target = component.Get()) target->GetObject().SetActive(shown);
}

// The text's object is turned on even for an empty value, so a missing name gives a visible but
// blank field.
void ShowText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* target = text.Get()) {
        target->SetText(value);
        target->GetObject().SetActive(true);
    }
}

}  // namespace

// "Ref_number" occurs under days, hours and minutes alike, so the full path is needed to reach the
// right one.
DataLinkListItem_NodeGroup::DataLinkListItem_NodeGroup(const engine::Object& root)
    : IconGC(FindNode(root, "Ref_Logo_Icon/Ref_Icon_GC")),
      IconGPGS(FindNode(root, "Ref_Logo_Icon/Ref_Icon_GPGS")),
      PlayerId(FindNodeComponent<engine::Text>(root, "Ref_PlayerId")),
      Rank(FindNodeComponent<engine::Text>(root, "Ref_Rank")),
      UserName(FindNodeComponent<engine::Text>(root, "Ref_UserName")),
      Gem(FindNodeComponent<engine::Text>(root, "Ref_Gem")),
      Glint(FindNodeComponent<engine::Text>(root, "Ref_Glint")),
      TutorialText(FindNode(root, "Ref_Tutorial_Text")),
      LastLoginTime(FindNode(root, "Ref_LastLoginTime")),
      Days(FindNode(root, "Ref_LastLoginTime/Ref_days")),
      DaysNumber(FindNodeComponent<engine::Text>(root, "Ref_LastLoginTime/Ref_days/Ref_number")),
      DaysTail1(FindNode(root, "Ref_LastLoginTime/Ref_days/Ref_tail_text1")),
      DaysTail2(FindNode(root, "Ref_LastLoginTime/Ref_days/Ref_tail_text2")),
      Hours(FindNode(root, "Ref_LastLoginTime/Ref_hours")),
      HoursNumber(FindNodeComponent<engine::Text>(root, "Ref_LastLoginTime/Ref_hours/Ref_number")),
      HoursTail(FindNode(root, "Ref_LastLoginTime/Ref_hours/tail_text")),
      Minutes(FindNode(root, "Ref_LastLoginTime/Ref_minutes")),
      MinutesNumber(FindNodeComponent<engine::Text>(root, "Ref_LastLoginTime/Ref_minutes/Ref_number")),
      MinutesTail(FindNode(root, "Ref_LastLoginTime/Ref_minutes/tail_text")) {}

DataLinkListItem* DataLinkListItem::Create(const std::optional<net::wire::DataLinkUserData>& account,
                                           engine::Object& parent) {
    DataLinkListItem* item = CreateView<DataLinkListItem>(BundlePath, TemplatePath, &parent);
    if (!item) return nullptr;
    item->m_NodeGroup = DataLinkListItem_NodeGroup(item->GetObject());
    const DataLinkListItem_NodeGroup& nodes = item->m_NodeGroup;
    // Parents and children are hidden one by one, so showing a unit later means turning on its
    // block, its number and its tail separately.
    for (const auto* node : {&nodes.IconGC, &nodes.IconGPGS, &nodes.TutorialText, &nodes.LastLoginTime, &nodes.Days,
                             &nodes.DaysTail1, &nodes.DaysTail2, &nodes.Hours, &nodes.HoursTail, &nodes.Minutes,
                             &nodes.MinutesTail})
        SetRowPartShown(*node, false);
    for (const auto* text : {&nodes.PlayerId, &nodes.Rank, &nodes.UserName, &nodes.Gem, &nodes.Glint,
                             &nodes.DaysNumber, &nodes.HoursNumber, &nodes.MinutesNumber})
        SetRowPartShown(*text, false);
    // Without an account the row is still returned, with all the parts above hidden.
    if (account) item->Show(*account);
    return item;
}

void DataLinkListItem::Show(const net::wire::DataLinkUserData& account) {
    const DataLinkListItem_NodeGroup& nodes = m_NodeGroup;
    ShowServiceIcon(account.ServiceType, nodes.IconGC, nodes.IconGPGS);
    ShowText(nodes.PlayerId, account.SearchId.value_or(""));
    ShowText(nodes.Rank, std::to_string(account.Rank));
    ShowText(nodes.UserName, account.Name.value_or(""));
    ShowText(nodes.Gem, std::to_string(account.GemNumber));
    ShowText(nodes.Glint, std::to_string(account.GlintNumber));
    ShowLastLogin(LastLogin(account.LoginAt, Talvane::ApplicationTime::GetApplicationTime()));
}

// For {Days, 3, false} this turns on LastLoginTime, Days, the number "3" and DaysTail1. It never
// hides a unit block, so a second call on the same row with another unit would leave the first
// block on.
void DataLinkListItem::ShowLastLogin(const DataLinkLastLogin& lastLogin) {
    using Unit = DataLinkLastLogin::Unit;
    const DataLinkListItem_NodeGroup& nodes = m_NodeGroup;
    SetRowPartShown(nodes.TutorialText, lastLogin.unit == Unit::Tutorial);
    // Unknown hides both the tutorial text and the time, so an unreadable date shows neither.
    SetRowPartShown(nodes.LastLoginTime, lastLogin.unit != Unit::Tutorial && lastLogin.unit != Unit::Unknown);
    const std::string number = std::to_string(lastLogin.number);
    switch (lastLogin.unit) {
        case Unit::Days:
            SetRowPartShown(nodes.Days, true);
            ShowText(nodes.DaysNumber, number);
            SetRowPartShown(lastLogin.secondTail ? nodes.DaysTail2 : nodes.DaysTail1, true);
            break;
        case Unit::Hours:
            SetRowPartShown(nodes.Hours, true);
            ShowText(nodes.HoursNumber, number);
            SetRowPartShown(nodes.HoursTail, true);
            break;
        case Unit::Minutes:
            SetRowPartShown(nodes.Minutes, true);
            ShowText(nodes.MinutesNumber, number);
            SetRowPartShown(nodes.MinutesTail, true);
            break;
        case Unit::Tutorial:
        case Unit::Unknown: break;
    }
}

// The largest unit that reaches 1 wins and the rest is dropped: 1500 minutes give 1 day, 1439 give
// 23 hours, 59 give 59 minutes. The current time is passed in rather than read here, so the result
// depends on the arguments alone.
DataLinkLastLogin DataLinkListItem::LastLogin(const net::wire::Text& loginAt, DateTime now) {
    using Unit = DataLinkLastLogin::Unit;
    // No login time at all is read as an account still in the tutorial, which is kept apart from a
    // text that does not parse.
    if (!loginAt || loginAt->empty()) return {Unit::Tutorial, 0, false};
    const auto at = TryParseDateTime(*loginAt);
    if (!at) {
        engine::Log(engine::LogLevel::Warning, "data link summary: the last login is not a date and time");
        return {Unit::Unknown, 0, false};
    }
    const int64_t minutes = std::chrono::duration_cast<std::chrono::minutes>(now - *at).count();
    const int64_t days = minutes / (24 * 60);
    // The number shown is capped. Exactly DAY_BORDERLINE days keep the first tail; one day more
    // shows the same number with the second tail.
    if (days >= 1) return days <= DAY_BORDERLINE ? DataLinkLastLogin{Unit::Days, days, false}
                                                 : DataLinkLastLogin{Unit::Days, DAY_BORDERLINE, true};
    // Days is below 1 here, so for a past login the hours lie between 0 and 23.
    if (const int64_t hours = minutes / 60 % 24; hours >= 1) return {Unit::Hours, hours, false};
    // A login later than now gives negative values: -90 minutes make 0 days, -1 hours and a
    // remainder of -30, which is raised to 0 minutes.
    return {Unit::Minutes, std::max<int64_t>(0, minutes % 60), false};
}
