/*
 * Numbers the message nodes of the small and the middle window and declares the conversions
 * between values and names. The numbers double as indexes into the name tables, so enumeration,
 * count and table have to change together. The two windows have separate types, which lets
 * overloads choose the right table and window from the argument.
 */
#pragma once
// The message nodes of the common popup's two windows; a node's child in its template is "Ref_"
// followed by the value's name.

#include <cstdint>
#include <optional>
#include <string_view>

// Values run from 0 without gaps. A node added at the end takes 50, raises the count to 51 and
// needs its name as the last table entry.
enum class CommonPopupSmallNode : int32_t {
    // Also marks a popup that shows the other window, so it is not a message to open.
    None = 0,
    FriendFollow = 1,
    SystemErrorRetry = 2,
    QuestOutPeriod = 3,
    QuestBattleLimit = 4,
    ItemUseResult_ApMax = 5,
    ExchangeOutPeriod = 6,
    AlchemyLock = 7,
    AppQuitConfirm = 8,
    TitleConfirm = 9,
    EquipmentSell = 10,
    QuestUnlockError = 11,
    BannerLinkError = 12,
    // The spelling is part of the lookup: the child sought is "Ref_ChallengetOutPeriod", so
    // renaming it affects the table and the template too.
    ChallengetOutPeriod = 13,
    CharacterProvisionalRemoveConfirm = 14,
    EventOutPeriodResumeConfirm = 15,
    GachaEndError = 16,
    LimitedPackPurchaseResult = 17,
    TreasureHuntHoldingError = 18,
    CommunicationError = 19,
    DeleteCharacterConfirm = 20,
    BirthConfirmError = 21,
    BirthRegistrationResult = 22,
    GemPurchaseConfirm = 23,
    GemPurchaseResult = 24,
    GemPurchaseError = 25,
    GemPurchaseCancel = 26,
    GemPurchasePermitError = 27,
    DeferredOnPlatform = 28,
    FailedOnRefreshReceipt = 29,
    FailedToConnectToAppStore = 30,
    BillingNotSupported = 31,
    RequestProductsError = 32,
    StillPurchasing = 33,
    GemPurchaseMaxError = 34,
    AchievementLoginError = 35,
    DatalinkLoginResult = 36,
    DatalinkLoginResult_2 = 37,
    DatalinkLogoutResult = 38,
    DatalinkLoginError = 39,
    DatalinkNotAccount = 40,
    DatalinkAccountError = 41,
    DatalinkExported = 42,
    DatalinkOrvikIDCancel = 43,
    DatalinkMultiDevicesError = 44,
    DataLinkGCLoginError = 45,
    DataRestorationGCLoginError = 46,
    DataRestorationCancel = 47,
    DataRestorationResult = 48,
    DataRestorationNotAccount = 49,
};

// Some names occur in both windows with different numbers: GemPurchaseConfirm is 15 here and 23 in
// the small one. A bare number or name therefore means nothing without its window.
enum class CommonPopupMiddleNode : int32_t {
    None = 0,
    QuestCounterStop = 1,
    SystemErrorOk = 2,
    MaintenanceModeTitle = 3,
    MaintenanceMode = 4,
    VersionUpgrade = 5,
    AlchemyUnlock = 6,
    PartyExitConfirm = 7,
    BattleResumeConfirm = 8,
    BattleBackupLoadFailed = 9,
    Favorite = 10,
    FollowUpperLimitError = 11,
    FollowerUpperLimitError = 12,
    IdSearchError = 13,
    IdSearchError2 = 14,
    GemPurchaseConfirm = 15,
    GemPurchaseMinorConfirm = 16,
    ReceiptUpdateConfirm = 17,
    DatalinkGpgsAccountConfirm = 18,
    DatalinkGcAccountConfirm = 19,
    DownloadCheck = 20,
    UpdateAssets = 21,
    BillingUserDifferent = 22,
    BeginnerChallengeClear = 23,
    StorageShortage = 24,
};

// The last value plus one, with None counted: 49 + 1 = 50 and 24 + 1 = 25.
inline constexpr int32_t CommonPopupSmallNodeCount = 50;
inline constexpr int32_t CommonPopupMiddleNodeCount = 25;

/// The value's name ("SystemErrorRetry"); empty for a value outside the enumeration.
std::string_view NodeName(CommonPopupSmallNode node);
// The returned view points at a string literal, so it stays valid for the whole run.
std::string_view NodeName(CommonPopupMiddleNode node);
/// The value of a name; none for a name that is not one.
std::optional<CommonPopupSmallNode> SmallNodeNamed(std::string_view name);
std::optional<CommonPopupMiddleNode> MiddleNodeNamed(std::string_view name);
