/*
 * Holds the table of server calls and answers questions about a path. FindApiPath reads a row of
 * the table, while CarriesVersionSums and IsSignatureExempt decide by rules on the text of the
 * path and never consult the table, so they also answer for paths that have no row. The two
 * sources agree for every row now, and a new or changed row has to keep them in agreement. All
 * data is constant and static, so the returned spans and pointers stay valid for the whole run and
 * nothing needs setting up first.
 */
#include "net/ApiPath.h"

#include <algorithm>
#include <array>
#include <string>

namespace net {

namespace {

using H = ExtraHeader;
// Short name for the table's fifth column. Masks there combine by OR: the "user/login" row holds 2
// | 4 | 8 | 1 = 15, so Has finds those four headers in it but not MasterHash, which is 16.
constexpr H None = H::None;

// path, body record, X-REQUEST-ID, version sums, further headers, signature exempt
constexpr ApiPath Catalogue[] = {
    {"other/term", "", true, false, None, false},
    {"user/regist", "UserRegistRequest", false, false, H::MaskData, true},
    {"user/login", "", true, false, H::SearchId | H::AuthCount | H::Authorization | H::MaskData, true},
    {"master/list", "", true, false, None, false},
    {"user/data", "", true, false, None, false},
    {"user/loginBonus", "", true, false, None, false},
    {"application/resume", "", true, false, None, false},
    {"user/update", "UserUpdateRequest", true, false, None, false},
    {"user/setting", "UserSettingRequest", true, false, None, false},
    {"data_link/getStatus", "GetStatusRequest", true, false, None, false},
    {"data_link/link", "LinkRequest", true, false, None, false},
    {"data_link/getRecoveryData", "GetRecoveryDataRequest", true, false, None, true},
    {"data_link/overwrite", "OverWriteRequest", true, false, None, false},
    {"data_link/saveMigrateLog", "SaveMigrateLogRequest", true, false, None, false},
    {"data_link/unlink", "UnLinkRequest", true, false, None, false},

    {"quest/start", "QuestStartRequest", true, true, H::MasterHash, false},
    {"quest/resume", "", true, true, H::MasterHash, false},
    {"quest/restart", "", true, true, None, false},
    {"quest/continue", "QuestContinueRequest", true, false, None, false},
    {"quest/end", "QuestEndRequest", true, true, None, false},
    {"quest/gameover", "", true, true, None, false},
    {"quest/giveup", "", true, true, None, false},
    {"user/apRecovery", "UserApRecoveryRequest", true, false, None, false},

    {"character/list", "", true, true, None, false},
    {"party/save", "PartySaveRequest", true, true, None, false},
    {"equipment/lock", "EquipmentLockRequest", true, true, None, false},
    {"equipment/unlock", "EquipmentUnlockRequest", true, true, None, false},
    {"equipment/sell", "EquipmentSellRequest", true, true, None, false},
    {"user/expandInventory", "EquipmentExtensionRequest", true, false, None, false},
    {"enhancement/character", "EnhancementCharacterRequest", true, true, None, false},
    {"enhancement/elementStone", "EnhancementElementStoneRequest", true, true, None, false},
    {"enhancement/equipment", "EnhancementEquipmentRequest", true, true, None, false},
    {"awakening/character", "AwakeningCharacterRequest", true, true, None, false},
    {"awakening/elementStone", "AwakeningElementStoneRequest", true, true, None, false},
    {"alchemy/combine", "AlchemyCombineRequest", true, true, None, false},
    {"alchemy/transform", "AlchemyTransformRequest", true, true, None, false},

    {"gacha/list", "", true, true, None, false},
    {"gacha/start", "GachaStartRequest", true, true, None, false},
    {"treasure/getActiveTreasure", "", true, true, None, false},
    {"treasure/isPromotion", "", true, true, None, false},
    {"treasure/getTreasureInfo", "TreasureHuntRequest", true, true, None, false},
    {"shop/getBillingInfo", "", true, false, None, false},
    {"shop/saveBirth", "BillingUserBirthRequest", true, false, None, false},
    {"shop/prePurchase", "BillingPrePurchaseRequest", true, false, None, false},
    {"shop/googlePurchase", "BillingGooglePurchaseRequest", true, false, None, false},
    {"shop/applePurchase", "BillingApplePurchaseRequest", true, false, None, false},
    {"shop/saveClientOperationLog", "BillingPurchaseOperationRequest", true, false, None, false},

    {"event/eventTop", "EventTopRequest", true, true, None, false},
    {"event/setJoin", "EventSetJoinRequest", true, true, None, false},
    {"present/badge", "", true, true, None, false},
    {"present/list", "PresentBoxRequest", true, true, None, false},
    {"present/receive", "PresentReceiveRequest", true, true, None, false},
    {"challenge/list", "ChallengeListRequest", true, true, None, false},
    {"challenge/receive", "ChallengeReceiveRequest", true, true, None, false},
    {"challenge/equip", "ChallengeEquipRequest", true, true, None, false},
    {"challenge/achievement", "ChallengeListRequest", true, true, None, false},
    {"exchange/list", "ExchangeListRequest", true, true, None, false},
    {"exchange/start", "ExchangeStartRequest", true, true, None, false},

    {"friend/list", "FriendListRequest", true, true, None, false},
    {"friend/search", "FriendSearchRequest", true, true, None, false},
    {"friend/follow", "FriendFollowRequest", true, true, None, false},
    {"friend/unFollow", "FriendUnfollowRequest", true, true, None, false},
    {"friend/unFollower", "FriendUnfollowerRequest", true, true, None, false},
    {"tutorial/setTutorialProgress", "TutorialProgress", true, false, None, false},
    {"tutorial/setDescriptionOfFunctionProgress", "DescriptionOfFunctionProgress", true, false, None, false},
    {"tutorial/tutorialDone", "", true, false, None, false},
    {"push_notification/getConfig", "", true, false, None, false},
    {"push_notification/setConfig", "PushNotificationSettingsRequest", true, false, None, false},
    {"push_notification/setToken", "PushNotificationTokenRequest", true, false, None, false},
};

// None of these has a row in Catalogue, so FindApiPath gives nullptr for each of them.
constexpr std::string_view Unused[] = {
    "element_stone/list", "equipment/list", "event/list", "item/list", "material/list", "party/list",
    "quest/list", "tutorial/getActiveTutorialID", "tutorial/getTutorialProgress",
    "tutorial/getActiveDescriptionOfFunctionID", "tutorial/getDescriptionOfFunctionProgress",
};

// "other/term" is also a row in Catalogue, being both a call and a page; the other entries are
// pages only, and FindApiPath does not find them.
constexpr std::string_view WebPages[] = {
    "other/term", "other/privacy", "other/copy", "information/list",
    "other/specialCommercial", "other/fundSettlement", "other/monsterGuide",
};

// Compared as plain leading text with no slash after the word, so an entry covers every path that
// begins with those letters. A new call under one of these words therefore goes without the sums,
// and its row must say false.
constexpr std::string_view NoSumPrefixes[] = {"user", "application", "data_link", "push_notification",
                                              "tutorial", "master", "other", "shop"};

}  // namespace

std::span<const ApiPath> ApiPaths() { return Catalogue; }

// Scans the table from the top and compares whole paths, case included: "friend/unFollow" is
// found, "friend/unfollow" is not. With two rows for one path the first would win.
const ApiPath* FindApiPath(std::string_view path) {
    // Rows are stored without a leading slash, so "/user/data" has to become "user/data" to match.
    // Just one slash is removed.
    if (path.starts_with('/')) path.remove_prefix(1);
    auto found = std::find_if(std::begin(Catalogue), std::end(Catalogue),
                              [&](const ApiPath& entry) { return entry.path == path; });
    // Points into the static table itself, so the caller must not free it and may keep it.
    return found == std::end(Catalogue) ? nullptr : &*found;
}

// Carrying the sums is the default: a path that matches no exception, even an unknown one, gives
// true. For example "/user/update" is cut to "user/update", matches "user" and gives false, while
// "party/save" matches nothing and gives true.
bool CarriesVersionSums(std::string_view path) {
    // The prefixes have no slash, so without this step "/shop/saveBirth" would match none of them
    // and wrongly give true.
    if (path.starts_with('/')) path.remove_prefix(1);
    for (std::string_view prefix : NoSumPrefixes)
        if (path.starts_with(prefix)) return false;
    // The one exception inside a group that otherwise carries the sums: "quest/start" gives true,
    // "quest/continue" false.
    return !path.ends_with("quest/continue");
}

bool IsSignatureExempt(std::string_view path) {
    // Works the opposite way to the functions above, adding the slash where it is missing, because
    // the patterns below begin with one. Both branches build a std::string so that they share a
    // type and the text lives until the return.
    const std::string absolute = path.starts_with('/') ? std::string(path) : "/" + std::string(path);
    // The slash in the suffix ties the match to a whole last segment: "user/login" becomes
    // "/user/login" and is exempt, while "user/loginBonus" ends differently and stays checked. The
    // recovery path must match in full, so the other "data_link" calls stay checked too.
    return absolute.ends_with("/regist") || absolute.ends_with("/login") || absolute == "/data_link/getRecoveryData" ||
           absolute.starts_with("/debug");
}

std::span<const std::string_view> UnusedApiPaths() { return Unused; }
std::span<const std::string_view> WebPagePaths() { return WebPages; }

}  // namespace net
