#pragma once
// The server's side of the game protocol: registration and login with the handshake, the request
// signature of every later call, answers in the signed envelope, the data link calls (DataLinkRules),
// and the payloads of the other paths from the fixtures and the users' state. Safe to call from
// several threads.

#include "engine/Result.h"

#include <nlohmann/json_fwd.hpp>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace devserver {

class ContentCatalogue;
class EnhancementTables;
class EventPointTables;
struct EnhancementScript;
class Fixtures;
class ServerKeyPair;
class PossessionTables;
class RewardCharacterTable;
class RewardTables;
class ShopTables;
class UserStore;

struct ApiRequest {
    std::string path;  ///< the API path without its leading "/" ("user/login")
    std::string host;  ///< the "Host" header: the host and the port the client put in its signed URL
    std::map<std::string, std::string> headers;  ///< names in lower case
    std::string body;

    /// The value of a header, the empty text when absent; the name in any letter case.
    std::string Header(std::string_view name) const;
};

struct ApiAnswer {
    std::string body;
    std::string contentType = "application/json";
    std::vector<std::pair<std::string, std::string>> headers;
};

/// What a user's next "user/loginBonus" grants: a day of a sheet at a loop count, and event bonuses
/// (event id, day).
struct LoginBonusGrant {
    std::int32_t sheetId = 1;
    std::int32_t loopCnt = 1;
    std::int32_t days = 1;
    std::vector<std::pair<std::int32_t, std::int32_t>> events;
};

class GameApi {
public:
    static constexpr std::int32_t InvalidAuthCount = 3;
    static constexpr std::int32_t LoginRequestSignatureUnmatched = 4;
    static constexpr std::int32_t RequestSignatureUnmatched = 5;
    static constexpr std::int32_t BanWord = 13;
    static constexpr std::int32_t MasterUpdate = 51;
    static constexpr std::int32_t IllegalRequest = 302;
    /// No handler of the client knows this code, so its generic error reaction shows.
    static constexpr std::int32_t UnservedPath = 999;
    /// The folder of the download URLs below the API host.
    static constexpr std::string_view DownloadFolder = "download";

    /// The arguments must outlive the interface.
    GameApi(const ServerKeyPair& keys, UserStore& users, const Fixtures& fixtures, ContentCatalogue& content);
    GameApi(const GameApi&) = delete;
    GameApi& operator=(const GameApi&) = delete;
    ~GameApi();

    /// The answer to a POST. With masterAhead, "master/list" lists every table one version newer. A
    /// call that spends or grants (SpendsOrGrants) answers a repeat of its user's X-REQUEST-ID with its
    /// first answer, applied once.
    ApiAnswer Answer(const ApiRequest& request, bool masterAhead = false);
    /// The paths whose calls take or give something: the purchases, quest starts, continues and ends,
    /// action-point recoveries, login bonuses, challenge receives, title equips, equipment sales, storage
    /// expansions, enhancements, alchemies, awakenings, exchanges, gacha draws, the follow changes (whose repeat would be refused as already made)
    /// and the treasure hunt's walk (whose first answer marks the steps seen).
    static bool SpendsOrGrants(std::string_view path);
    /// An error envelope (HTTP 200, as the client expects refusals), signed like every answer.
    ApiAnswer Refuse(const ApiRequest& request, std::int32_t code, std::string_view message);

    /// The user's quest in progress, which "quest/resume" reports; the empty text clears it. Fails
    /// for an unknown search id.
    engine::Result<void> SetQuestInProgress(const std::string& searchId, const std::string& questId);
    /// The user's characters and teams become those of the party fixture, which the next login reports.
    /// Fails for an unknown search id and without a party fixture.
    engine::Result<void> GiveParty(const std::string& searchId);
    /// The user's next "user/loginBonus" grants this, even on a day that was granted already.
    /// Otherwise the first call of a server day grants the day after the last one (day 7 is followed
    /// by day 1 at the next loop count) without event bonuses, and later calls that day grant nothing.
    /// Fails for an unknown search id.
    engine::Result<void> SetNextLoginBonus(const std::string& searchId, const LoginBonusGrant& grant);
    /// Every server time reported from now on (envelope time, login and recovery times) is the real
    /// clock moved by the offset.
    void SetClockOffset(std::chrono::seconds offset);
    /// "master/list" lists this version for the table with the id; its file and hash stay.
    void SetMasterVersion(std::int32_t id, std::int32_t version);
    /// The next "data_link/unlink" answers that the account-ID service must be signed in to again (1003).
    void ReloginNextUnlink();
    /// "master/list" also lists the content list "resource" (ContentList) of the catalogue's content
    /// files for the request's host, packed with this archive password, unless an index serves a
    /// table of that name; the empty password lists none.
    void ListContentFiles(std::string archivePassword);
    /// The next registration starts with every tutorial and description row undone and active, so
    /// that its login plays the tutorial; later registrations get the finished starter again.
    void StartNextTutorialAfresh();
    /// Registrations from now on start with the characters and teams of the fixture player of that
    /// name (Fixtures::PlayerState) beside the starter's items, and play the whole tutorial when the
    /// fixture says "FreshTutorial": true; the empty name: the starter's alone.
    /// Fails, changing nothing, for a name the fixtures lack.
    engine::Result<void> StartRegistrationsAs(const std::string& player);
    /// The shop sells from these tables (ShopRules); with developmentStore it takes purchases without proof.
    void UseShop(const ShopTables& tables, bool developmentStore);
    /// The master rows the sale and the storage expansion price by; must outlive the interface.
    /// Without them no piece sells and the expansion's constants are 0.
    void UsePossessionTables(const PossessionTables& tables);
    /// The master rows the enhancements, alchemies and awakenings reckon with; must outlive the
    /// interface. Without them no base or material is known and every such call is refused.
    void UseEnhancementTables(const EnhancementTables& tables);
    /// The master rows an event quest's end earns points and point rewards by (EventPointRules); must
    /// outlive the interface. Without them no quest is an event quest.
    void UseEventPointTables(const EventPointTables& tables);
    /// The login bonuses' and the treasure hunt's rewards; must outlive the interface. Without them no
    /// bonus day or treasure step gives anything.
    void UseRewardTables(const RewardTables& tables);
    /// The event periods' reward characters "event/setJoin" grants; must outlive the interface.
    /// Without them no period has one and every join is refused.
    void UseRewardCharacters(const RewardCharacterTable& rewards);
    /// The user's next enhancement that succeeds takes the script (EnhancementRules), once. Fails for an
    /// unknown search id.
    engine::Result<void> ScriptEnhancement(const std::string& searchId, const EnhancementScript& script);
    /// The user's next combine that succeeds keeps the piece when it is among the ten (AlchemyRules),
    /// once. Fails for an unknown user.
    engine::Result<void> NameAlchemySurvivor(const std::string& searchId, std::int64_t pieceId);
    /// The user's next `count` receipt checks answer `resultCode` and credit nothing. Fails for an
    /// unknown search id.
    engine::Result<void> ForcePurchaseResult(const std::string& searchId, std::int32_t resultCode, std::int32_t count);
    /// Puts presents into the user's box (PresentRules::GivePresent): each of `presents` an object with
    /// "type", "id", "number" (integers) and optional "expire" and "text" (texts). Fails, changing
    /// nothing, for an unknown search id or an entry not of that shape.
    engine::Result<void> GivePresents(const std::string& searchId, const nlohmann::json& presents);
    /// The user's treasure-hunt steps reached and how many of them the next "treasure/getTreasureInfo"
    /// lists as new (GachaRules::SetTreasure). Fails for an unknown search id.
    engine::Result<void> SetTreasure(const std::string& searchId, std::int32_t point, std::optional<std::int32_t> newSteps);
    /// The user's points of the event and whether its join is offered (EventTopRules), each when
    /// given. Fails for an unknown search id.
    engine::Result<void> SetEventStanding(const std::string& searchId, std::int32_t eventId, std::optional<std::int64_t> points,
                                          std::optional<bool> joined);
    /// The state the server keeps for the user, as JSON object text. Fails for an unknown search id.
    engine::Result<std::string> UserState(const std::string& searchId) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace devserver
