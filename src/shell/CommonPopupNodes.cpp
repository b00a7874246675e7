/*
 * Translates between the popup's node values and their names through two tables in which a value's
 * number is its index. The popup uses the names to find a node's child in the template, and the
 * request layer's messages choose their node by name. Both directions read the same tables, so a
 * name and its value agree as long as the table order follows the enumeration.
 */
#include "shell/CommonPopupNodes.h"

#include <array>

namespace {

// The position is the value: SystemErrorRetry is 2 and stands third. A swapped pair would compile
// and show the wrong message.
constexpr std::array<std::string_view, CommonPopupSmallNodeCount> SmallNames{
    "None", "FriendFollow", "SystemErrorRetry", "QuestOutPeriod", "QuestBattleLimit", "ItemUseResult_ApMax",
    "ExchangeOutPeriod", "AlchemyLock", "AppQuitConfirm", "TitleConfirm", "EquipmentSell", "QuestUnlockError",
    "BannerLinkError", "ChallengetOutPeriod", "CharacterProvisionalRemoveConfirm", "EventOutPeriodResumeConfirm",
    "GachaEndError", "LimitedPackPurchaseResult", "TreasureHuntHoldingError", "CommunicationError",
    "DeleteCharacterConfirm", "BirthConfirmError", "BirthRegistrationResult", "GemPurchaseConfirm",
    "GemPurchaseResult", "GemPurchaseError", "GemPurchaseCancel", "GemPurchasePermitError", "DeferredOnPlatform",
    "FailedOnRefreshReceipt", "FailedToConnectToAppStore", "BillingNotSupported", "RequestProductsError",
    "StillPurchasing", "GemPurchaseMaxError", "AchievementLoginError", "DatalinkLoginResult", "DatalinkLoginResult_2",
    "DatalinkLogoutResult", "DatalinkLoginError", "DatalinkNotAccount", "DatalinkAccountError", "DatalinkExported",
    "DatalinkOrvikIDCancel", "DatalinkMultiDevicesError", "DataLinkGCLoginError", "DataRestorationGCLoginError",
    "DataRestorationCancel", "DataRestorationResult", "DataRestorationNotAccount",
};

// One name too many does not compile, but one too few does: it leaves an empty last entry, which
// an empty search name would then match.
constexpr std::array<std::string_view, CommonPopupMiddleNodeCount> MiddleNames{
    "None", "QuestCounterStop", "SystemErrorOk", "MaintenanceModeTitle", "MaintenanceMode", "VersionUpgrade",
    "AlchemyUnlock", "PartyExitConfirm", "BattleResumeConfirm", "BattleBackupLoadFailed", "Favorite",
    "FollowUpperLimitError", "FollowerUpperLimitError", "IdSearchError", "IdSearchError2", "GemPurchaseConfirm",
    "GemPurchaseMinorConfirm", "ReceiptUpdateConfirm", "DatalinkGpgsAccountConfirm", "DatalinkGcAccountConfirm",
    "DownloadCheck", "UpdateAssets", "BillingUserDifferent", "BeginnerChallengeClear", "StorageShortage",
};

template <typename Node, std::size_t N>
std::string_view NameIn(const std::array<std::string_view, N>& names, Node node) {
    // A negative value becomes a huge index in the unsigned cast, so the single upper check covers
    // both ends.
    const auto index = static_cast<std::size_t>(node);
    return index < N ? names[index] : std::string_view{};
}

template <typename Node, std::size_t N>
std::optional<Node> ValueIn(const std::array<std::string_view, N>& names, std::string_view name) {
    // The match is exact and case-sensitive. "None" is an entry like the others, so it yields the
    // value None and not an empty result.
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<Node>(i);
    return std::nullopt;
}

}  // namespace

std::string_view NodeName(CommonPopupSmallNode node) { return NameIn(SmallNames, node); }
std::string_view NodeName(CommonPopupMiddleNode node) { return NameIn(MiddleNames, node); }

std::optional<CommonPopupSmallNode> SmallNodeNamed(std::string_view name) {
    return ValueIn<CommonPopupSmallNode>(SmallNames, name);
}

std::optional<CommonPopupMiddleNode> MiddleNodeNamed(std::string_view name) {
    return ValueIn<CommonPopupMiddleNode>(MiddleNames, name);
}
