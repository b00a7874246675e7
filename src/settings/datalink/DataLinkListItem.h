#pragma once
// The summary of one game account in the data link screens: its service's icon, player id, rank,
// name, gems, soft currency, and how long ago it last logged in.

#include "engine/Ref.h"
#include "net/AccountRecords.h"
#include "net/DateTime.h"
#include "shell/ViewBase.h"

#include <cstdint>
#include <optional>

namespace engine {
class Text;
}

struct DataLinkListItem_NodeGroup {
    DataLinkListItem_NodeGroup() = default;
    explicit DataLinkListItem_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> IconGC;           ///< "Ref_Logo_Icon/Ref_Icon_GC"
    engine::Ref<engine::Object> IconGPGS;         ///< "Ref_Logo_Icon/Ref_Icon_GPGS"
    engine::Ref<engine::Text> PlayerId;           ///< "Ref_PlayerId"
    engine::Ref<engine::Text> Rank;               ///< "Ref_Rank"
    engine::Ref<engine::Text> UserName;           ///< "Ref_UserName"
    engine::Ref<engine::Text> Gem;                ///< "Ref_Gem"
    engine::Ref<engine::Text> Glint;              ///< "Ref_Glint"
    engine::Ref<engine::Object> TutorialText;     ///< "Ref_Tutorial_Text"
    engine::Ref<engine::Object> LastLoginTime;    ///< "Ref_LastLoginTime"
    engine::Ref<engine::Object> Days;             ///< "Ref_LastLoginTime/Ref_days"
    engine::Ref<engine::Text> DaysNumber;         ///< "…/Ref_days/Ref_number"
    engine::Ref<engine::Object> DaysTail1;        ///< "…/Ref_days/Ref_tail_text1"
    engine::Ref<engine::Object> DaysTail2;        ///< "…/Ref_days/Ref_tail_text2"
    engine::Ref<engine::Object> Hours;            ///< "Ref_LastLoginTime/Ref_hours"
    engine::Ref<engine::Text> HoursNumber;        ///< "…/Ref_hours/Ref_number"
    engine::Ref<engine::Object> HoursTail;        ///< "…/Ref_hours/tail_text"
    engine::Ref<engine::Object> Minutes;          ///< "Ref_LastLoginTime/Ref_minutes"
    engine::Ref<engine::Text> MinutesNumber;      ///< "…/Ref_minutes/Ref_number"
    engine::Ref<engine::Object> MinutesTail;      ///< "…/Ref_minutes/tail_text"
};

/// What the last-login group shows for an account.
struct DataLinkLastLogin {
    enum class Unit { Tutorial, Days, Hours, Minutes, Unknown };
    Unit unit = Unit::Tutorial;
    int64_t number = 0;
    /// Days only: more than DAY_BORDERLINE days, shown as DAY_BORDERLINE with the second tail.
    bool secondTail = false;
    friend bool operator==(const DataLinkLastLogin&, const DataLinkLastLogin&) = default;
};

/// A plain view inside the data link popups; no input of its own.
class DataLinkListItem final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiParts/Pack_DatalinkListItem";
    static constexpr const char* TemplatePath = "DatalinkListItem.prefab";
    static constexpr int64_t DAY_BORDERLINE = 3;

    /// The summary of the account under parent, its template's placement kept; a none account leaves
    /// it empty. nullptr (logged) when the template cannot be loaded.
    static DataLinkListItem* Create(const std::optional<net::wire::DataLinkUserData>& account, engine::Object& parent);

    /// Elapsed from loginAt to now: whole days (at least one), else whole hours (at least one), else
    /// the minutes, none below 0 (a last login ahead of now shows 0 minutes). An empty loginAt is the
    /// tutorial text; one that does not read as a date and time shows neither (Unknown).
    static DataLinkLastLogin LastLogin(const net::wire::Text& loginAt, DateTime now);

    const DataLinkListItem_NodeGroup& NodeGroup() const { return m_NodeGroup; }

private:
    void Show(const net::wire::DataLinkUserData& account);
    void ShowLastLogin(const DataLinkLastLogin& lastLogin);

    DataLinkListItem_NodeGroup m_NodeGroup;
};
