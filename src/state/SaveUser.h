#pragma once
// The user's profile as the server last sent it; also another player's profile inside friend records.

#include "net/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>

namespace net::wire { struct UserMaster; }

enum class PartyAttribute : int32_t { Invalid = 0, Free_1 = 1, Free_2 = 2, Fire = 3, Water = 4, Earth = 5, Wind = 6 };

class SaveUser {
public:
    /// The empty profile: numbers 0, texts none except SearchId "0", dates the zero date.
    SaveUser() = default;
    explicit SaveUser(const net::wire::UserMaster& row);

    /// Overwrites every field from the row. Numbers that are none or not decimal read as 0, dates that do
    /// not parse as the zero date; a party number of 0 becomes 1.
    void ApplyServerResponseParam(const net::wire::UserMaster& row);

    PartyAttribute CurrentPartyAttribute() const { return static_cast<PartyAttribute>(CurrentPartyNumber); }
    void SetCurrentPartyAttribute(PartyAttribute attribute) { CurrentPartyNumber = static_cast<int32_t>(attribute); }

    /// The total experience the next rank requires, and the one this rank required.
    int32_t NextRequireExp() const;
    int32_t PrevRequireExp() const;
    /// 1 at or above the last rank of the rank table.
    float GetExpRateToNextRank() const;

    int32_t Id = 0;
    std::optional<std::string> SearchId = "0";
    std::optional<std::string> Name;
    int32_t Rank = 0;
    int32_t MaxFollwCnt = 0;
    int32_t MaxFollwerCnt = 0;
    int32_t Experience = 0;
    int32_t CurrentStageId = 0;
    int32_t ActionPoint = 0;
    DateTime ActionPointRecoveryTime = ZeroDateTime();
    int32_t CntOfLogin = 0;
    int32_t CntOfContinueLogin = 0;
    int32_t CurrentPartyNumber = 0;
    DateTime LoginAt = ZeroDateTime();
    std::optional<std::string> Comment;
    int32_t Tutorial = 0;
    int32_t Inventory = 0;
    DateTime tutorial_completed_at = ZeroDateTime();
};
