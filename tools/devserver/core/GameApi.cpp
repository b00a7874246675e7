/*
 * Turns a game request into a signed answer and lets control calls steer what users will see.
 * `GameApi::Answer` serves pages first, then takes the lock and sends registration, login and
 * recovery to their handlers; other calls must carry a signature matching a session before
 * `SessionAnswer` picks the rules by path. Those rules work on a parsed copy of the user's state,
 * which `SaveState` writes back on success. Calls that spend or grant have their answers kept, so
 * a repeat gets the first answer again. The control calls share the same lock and either edit a
 * stored state or leave a setting for a later call.
 */
#include "devserver/core/GameApi.h"

#include "content/TableCsvReader.h"
#include "devserver/core/ContentCatalogue.h"
#include "devserver/core/DataLinkRules.h"
#include "devserver/core/ContentList.h"
#include "devserver/core/Envelope.h"
#include "devserver/core/ExchangeRules.h"
#include "devserver/core/Fixtures.h"
#include "devserver/core/FriendRules.h"
#include "devserver/core/GachaRules.h"
#include "devserver/core/JsonMembers.h"
#include "devserver/core/AwakeningRules.h"
#include "devserver/core/ChallengeRules.h"
#include "devserver/core/PossessionTables.h"
#include "devserver/core/ProvisionalCharacterRules.h"
#include "devserver/core/PresentRules.h"
#include "devserver/core/PushRules.h"
#include "devserver/core/QuestRules.h"
#include "devserver/core/EventPointRules.h"
#include "devserver/core/RewardGrant.h"
#include "devserver/core/RewardTables.h"
#include "devserver/core/RosterRules.h"
#include "devserver/core/AlchemyRules.h"
#include "devserver/core/EnhancementRules.h"
#include "devserver/core/EventTopRules.h"
#include "devserver/core/EnhancementTables.h"
#include "devserver/core/ShopRules.h"
#include "devserver/core/ShopTables.h"
#include "devserver/core/UserStore.h"
#include "devserver/core/WholeNumber.h"
#include "devserver/signing/HandshakeIssuer.h"
#include "devserver/signing/ServerKeyPair.h"
#include "devserver/signing/SignatureRules.h"
#include "engine/Log.h"
#include "pack/MasterPacker.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <deque>
#include <mutex>
#include <optional>

namespace devserver {
namespace {

using nlohmann::json;

/// The present box's reason text of a login bonus reward past a holding cap.
constexpr const char* LoginBonusPresentText = "ログインボーナス";

// The lambda takes `unsigned char` because `tolower` is undefined for negative values, which a
// plain `char` may hold.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// The whole text has to be a number that fits: "12" gives 12, while "", "12a", "+5" and a number
// beyond 32 bits give none. A minus sign is accepted.
std::optional<std::int32_t> ParseCount(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// The client checks neither the request nor the answer signature of these paths: they come before
/// a session exists (registration, login, account recovery) or are developer calls.
bool SignatureExempt(std::string_view path) {
    return path.ends_with("/regist") || path.ends_with("/login") || path == "data_link/getRecoveryData" ||
           path.starts_with("debug/");
}

}  // namespace

// The name is lowered but the map's keys are not, so whoever fills `headers` must store them in
// lower case. A missing header reads as empty text.
std::string ApiRequest::Header(std::string_view name) const {
    const auto found = headers.find(Lower(name));
    return found == headers.end() ? std::string() : found->second;
}

// The methods below do not lock; the public `GameApi` calls take `mutex` first. It is not
// recursive, so a method here that locked it again would hang or worse. The constructor fills the
// members by position, which makes their order part of the code.
struct GameApi::Impl {
    const ServerKeyPair& keys;
    UserStore& users;
    const Fixtures& fixtures;
    ContentCatalogue& content;
    std::mutex mutex;
    // Held in memory alone: a new `GameApi` starts without sessions, and each user has to log in
    // again.
    std::map<std::string, std::vector<std::uint8_t>> sessions;  // by search id; a login replaces the session
    // Added to the real time in `Clock`, which moves login bonus days, daily gacha limits and the
    // answers' times together.
    std::chrono::seconds clockOffset{0};
    std::map<std::int32_t, std::int32_t> masterVersions;  // by table id, replacing the fixtures' versions
    // Stays set through refused registrations and is cleared by the first one that gets as far as
    // building its state.
    bool freshTutorial = false;                             // the next registration starts the tutorial
    std::string registrationPlayer;                         // the fixture player registrations start as
    // This and the other table pointers are borrowed: the `Use...` calls store the address of the
    // caller's tables, which must outlive this object.
    const ShopTables* shop = nullptr;                       // the shop's tables; none: nothing is sold
    const PossessionTables* possession = nullptr;           // the sale prices and storage constants
    bool developmentStore = false;                          // purchases without proof are taken
    // Holds the complete answers, headers included. `Remember` keeps it in step with
    // `answeredOrder`, which decides what is dropped first.
    std::map<std::string, ApiAnswer> answered;              // by search id and request id, for repeats
    std::deque<std::string> answeredOrder;                  // the oldest repeat key first
    std::string contentListPassword;                        // empty: the server lists no content files
    // Its initializer reads `keys` and `users`, so it has to stay declared after them.
    DataLinkRules dataLinks{keys, users};
    const EnhancementTables* enhancement = nullptr;         // the enhancements' master rows
    const EventPointTables* eventPoints = nullptr;          // the event quests' points and rewards
    const RewardCharacterTable* rewardCharacters = nullptr; // the event periods' reward characters
    // An entry outlives refused enhancements and goes with the first one that succeeds.
    std::map<std::string, EnhancementScript> enhancementScripts{};  // by search id, for the next enhancement
    std::map<std::string, std::int64_t> alchemySurvivors{};         // by search id, for the next combine
    const RewardTables* rewardTables = nullptr;             // the login bonuses' and treasure hunt's rewards

    /// The answers a repeat may still ask for; older ones are forgotten.
    static constexpr std::size_t KeptAnswers = 256;

    // The rules get their time from here, so a shifted clock holds for them as well as for the
    // envelopes.
    std::chrono::system_clock::time_point Clock() const { return std::chrono::system_clock::now() + clockOffset; }
    std::string Now() const { return Envelope::FormatTime(Clock()); }

    /// "X-SIGNATURE" over the request id with the session of the request's search id, when there is one.
    void Sign(const ApiRequest& request, ApiAnswer& answer) const {
        // An answer without a session or a request id goes out unsigned. Login stores its new
        // session before it builds its answer, so that answer is already signed with the new key.
        const auto session = sessions.find(request.Header("X-SEARCH-ID"));
        const std::string requestId = request.Header("X-REQUEST-ID");
        if (session == sessions.end() || requestId.empty()) return;
        answer.headers.emplace_back("X-SIGNATURE", SignatureRules::SignResponse(session->second, requestId));
    }

    // A refusal is signed just as a success is, so the client can check it in the same way.
    ApiAnswer Refuse(const ApiRequest& request, std::int32_t code, std::string_view message) const {
        ApiAnswer answer{Envelope::Failure(code, message, Clock()), "application/json", {}};
        Sign(request, answer);
        return answer;
    }

    ApiAnswer Success(const ApiRequest& request, const json& payload) const {
        ApiAnswer answer{Envelope::Success(payload.dump(), Clock()), "application/json", {}};
        Sign(request, answer);
        return answer;
    }

    // Checks the masked random and the name before anything is stored, so a refused registration
    // leaves no user behind and does not use up the fresh tutorial flag.
    ApiAnswer Register(const ApiRequest& request) {
        const auto random = keys.Unmask(request.Header("X-MASK-DATA"));
        if (!random) return Refuse(request, IllegalRequest, random.Error());
        // Parsing without exceptions turns a malformed body into a discarded value, which is no
        // object and so ends in the refusal for a missing name.
        const json body = json::parse(request.body, nullptr, false);
        const json name = body.is_object() ? body.value("Name", json()) : json();
        if (!name.is_string()) return Refuse(request, IllegalRequest, "registration: no 'Name'");
        const std::string text = name.get<std::string>();
        // Spaces, tabs and line breaks alone count as blank. An accepted name is stored as sent,
        // with its outer spaces.
        if (text.find_first_not_of(" \t\r\n") == std::string::npos)
            return Refuse(request, BanWord, "名前を入力してください。");

        const IssuedKey issued = HandshakeIssuer::Register(*random);
        json state = ObjectOrEmpty(fixtures.StarterState());
        // Runs before the player fixture is taken over, so tutorial rows of that fixture replace
        // the reset ones and not the other way round.
        if (freshTutorial) StartTutorialAfresh(state);
        freshTutorial = false;
        if (!registrationPlayer.empty())
            if (const auto player = fixtures.PlayerState(registrationPlayer)) TakePlayer(*player, state);
        // The user is added before its state is complete, because the search id written into
        // `UserMaster` comes from the new record. The finished state follows through `Update`.
        const UserRecord& user = users.Add(issued.key, state.dump());
        json master = Member(state, "UserMaster");
        master["id"] = user.searchId;
        master["search_id"] = user.searchId;
        master["name"] = text;
        master["login_at"] = Now();
        master["action_point_recovery_time"] = Now();
        // The finished starter's tutorial ends with its registration; a fresh one's when it is done.
        master["tutorial_completed_at"] = TutorialFinished(state) ? Now() : std::string();
        state["UserMaster"] = master;
        UserRecord updated = user;
        updated.state = state.dump();
        users.Update(updated);
        // The client gets its key in masked form; the plain one stays in the user record and is
        // what later logins are checked against.
        return Success(request, {{"UserMaster", master}, {"Extra", {{"AuthorizationKey", issued.masked}}}});
    }

    // Replaces the user's session after three checks in a fixed order: known user, matching
    // authorization, unused count. Nothing is stored until the random is unmasked too, so a failed
    // login uses up no count.
    ApiAnswer Login(const ApiRequest& request) {
        const std::string searchId = request.Header("X-SEARCH-ID");
        auto user = users.Find(searchId);
        if (!user) return Refuse(request, LoginRequestSignatureUnmatched, "login: unknown search id");
        const auto count = ParseCount(request.Header("X-AUTH-COUNT"));
        if (!count ||
            !SignatureRules::VerifyAuthorization(user->commonKey, searchId, *count, request.Header("X-AUTHORIZATION")))
            return Refuse(request, LoginRequestSignatureUnmatched, "login: the authorization does not match");
        // The count must rise with each login. With 7 stored, 7 and below are refused, while 8 or
        // 12 pass. The refusal carries the stored count, so the client can learn where to go on.
        if (*count <= user->authCount) {
            ApiAnswer answer = Refuse(request, InvalidAuthCount, "login: the authentication count was used before");
            answer.headers.emplace_back("X-AUTH-COUNT", std::to_string(user->authCount));
            return answer;
        }
        const auto random = keys.Unmask(request.Header("X-MASK-DATA"));
        if (!random) return Refuse(request, IllegalRequest, random.Error());

        const IssuedKey issued = HandshakeIssuer::Login(user->commonKey, *random);
        // Overwrites an earlier session of this user; requests signed with the old key no longer
        // match.
        sessions[searchId] = issued.key;
        json state = ObjectOrEmpty(user->state);
        json master = Member(state, "UserMaster");
        // The counter is kept as text: "41" becomes "42". A missing, non-text or unreadable
        // counter starts again from 0.
        const auto logins = master.value("cnt_of_login", json("0"));
        const std::int32_t before = logins.is_string() ? ParseCount(logins.get<std::string>()).value_or(0) : 0;
        master["cnt_of_login"] = std::to_string(before + 1);
        master["login_at"] = Now();
        state["UserMaster"] = master;
        // Count and state go into the store with one update, so the accepted count is on record
        // together with the login it belongs to.
        user->authCount = *count;
        user->state = state.dump();
        users.Update(*user);

        // The fixture gives the frame of the answer, and the user's own parts are laid over it.
        json payload = ObjectOrEmpty(fixtures.Payload("user/login").value_or("{}"));
        payload["UserMaster"] = master;
        // Rows the state lacks are not touched, so the fixture's, if it has them, remain.
        for (const char* rows : {"TutorialProgress", "DescriptionOfFunctionProgress"})
            if (state.contains(rows)) payload[rows] = state[rows];
        payload["BillingInfo"] = ShopRules::BillingInfo(state, Shop(), Clock());
        // The badge is added only when there are new exchanges; otherwise the fixture's `Notify`
        // stays as it is.
        if (json exchanges = ExchangeRules::NewExchanges(fixtures, Clock(), state); !exchanges.empty())
            payload["Notify"]["Badge"]["NewExchanges"] = std::move(exchanges);
        ApiAnswer answer = Success(request, payload);
        answer.headers.emplace_back("X-SESSION-KEY", issued.masked);
        return answer;
    }

    // Lists the packed master tables with id, hash and version. Known tables take id and version
    // from the fixtures; others start at version 1 with an id above the fixtures' highest.
    json MasterList(const std::string& host, bool masterAhead) {
        json list = json::array();
        std::int32_t nextId = fixtures.HighestMasterTableId();
        const std::string uri = host + "/" + std::string(DownloadFolder);
        const auto add = [&](const MasterArchiveEntry& archive) {
            // The argument of `value_or` is evaluated for known tables too, so `nextId` moves on
            // with each archive. With a highest id of 40 and an unknown table in third place, that
            // table gets 43: unique, but dependent on the order of the archives.
            MasterTableVersion table = fixtures.MasterTable(archive.name).value_or(MasterTableVersion{++nextId, 1});
            // Applied once the id is known, so a version can be set for made-up ids as well.
            // `masterAhead` then adds one on top: a set version of 5 is listed as 6.
            if (const auto set = masterVersions.find(table.id); set != masterVersions.end()) table.version = set->second;
            list.push_back({{"id", table.id},
                            {"name", archive.name},
                            {"hash", archive.hash},
                            {"size", archive.size},
                            {"version", table.version + (masterAhead ? 1 : 0)},
                            {"uri", uri}});
        };
        const std::vector<MasterArchiveEntry> archives = content.MasterArchives();
        for (const MasterArchiveEntry& archive : archives) add(archive);
        // A packed archive with the content table's name takes precedence; without this check the
        // table could be listed twice.
        const std::string_view contentTable = TableCsvReader::TableName(ContentList::FileName);
        const bool served = std::any_of(archives.begin(), archives.end(),
                                        [&](const MasterArchiveEntry& archive) { return archive.name == contentTable; });
        // An empty password means no list is made. Since the rows hold the download uri, which
        // follows the request's host, the list is packed anew for each call.
        if (!contentListPassword.empty() && !served)
            if (auto made = MakeContentList(uri)) add(*made);
        return list;
    }

    /// The content list for the uri, served from now on; none (logged) when it cannot be packed.
    std::optional<MasterArchiveEntry> MakeContentList(const std::string& uri) {
        auto packed = pack::PackMasterTable(std::string(ContentList::FileName), ContentList::Csv(content.ContentFiles(), uri),
                                            contentListPassword);
        if (!packed) {
            // A failure to pack costs the answer this one table; the rest of the master list still
            // goes out.
            engine::Log(engine::LogLevel::Error, "content list: " + packed.Error());
            return std::nullopt;
        }
        // The catalogue has to hold the bytes before the entry is listed, or the client would be
        // pointed to a file that is not there.
        content.Serve(packed->archive.hash, std::move(packed->bytes));
        return MasterArchiveEntry{packed->archive.name, packed->archive.hash,
                                  static_cast<std::int64_t>(packed->archive.size)};
    }

    // Verifies the signature over host, path and request id before it looks at the user or at kept
    // answers, so a kept answer goes only to a caller with the session's key.
    ApiAnswer SessionCall(const ApiRequest& request, bool masterAhead) {
        const std::string searchId = request.Header("X-SEARCH-ID");
        const auto session = sessions.find(searchId);
        if (session == sessions.end() ||
            !SignatureRules::VerifyRequest(session->second, request.host + "/" + request.path,
                                           request.Header("X-REQUEST-ID"), request.Header("X-SIGNATURE")))
            return Refuse(request, RequestSignatureUnmatched, "the request signature does not match a session");
        // Sessions are not tied to the store's records, so a session may still be found for a user
        // who is not.
        auto user = users.Find(searchId);
        if (!user) return Refuse(request, RequestSignatureUnmatched, "the session's user is gone");
        const std::string requestId = request.Header("X-REQUEST-ID");
        // A key is made only for calls that spend or grant and that carry a request id; with an
        // empty key the call is carried out each time it arrives.
        const std::string repeatKey = SpendsOrGrants(request.path) && !requestId.empty() ? searchId + " " + requestId : "";
        // A repeat gets the first answer word for word, signature included, and the state is not
        // touched. This is what keeps a resent draw or purchase from being charged twice.
        if (const auto first = answered.find(repeatKey); !repeatKey.empty() && first != answered.end()) return first->second;
        ApiAnswer answer = SessionAnswer(request, masterAhead, *user);
        // Refusals are remembered too, so a repeat of a refused call is refused again even if the
        // user could afford it by then. A new request id is needed for a new try.
        if (!repeatKey.empty()) Remember(repeatKey, answer);
        return answer;
    }

    // Reached only for a key not yet kept, because `SessionCall` returns earlier otherwise; map
    // and queue therefore hold the same keys, once each. The 257th answer pushes out the oldest.
    void Remember(const std::string& key, const ApiAnswer& answer) {
        answered[key] = answer;
        answeredOrder.push_back(key);
        if (answeredOrder.size() <= KeptAnswers) return;
        answered.erase(answeredOrder.front());
        answeredOrder.pop_front();
    }

    // Falls back to one empty set of tables, so the rules can take a reference without a null
    // check. The two getters below work alike.
    const ShopTables& Shop() const {
        static const ShopTables none;
        return shop ? *shop : none;
    }

    const EnhancementTables& Enhancement() const {
        static const EnhancementTables none;
        return enhancement ? *enhancement : none;
    }

    const RewardTables& Rewards() const {
        static const RewardTables none;
        return rewardTables ? *rewardTables : none;
    }

    /// A signed call of the user's session, answered.
    ApiAnswer SessionAnswer(const ApiRequest& request, bool masterAhead, UserRecord& user) {
        const std::string& searchId = user.searchId;
        // The rules change this parsed copy. A refusal returns without `SaveState`, so whatever a
        // rule had altered by then is lost with the copy; a new branch that changes the state must
        // save before it returns success.
        json state = ObjectOrEmpty(user.state);

        if (request.path == "master/list")
            return Success(request, {{"MasterList", MasterList(request.host, masterAhead)}});
        if (request.path == "user/data") {
            json data = Member(state, "UserData");
            // Overwrites the stored gacha lists in the answer with the computed ones, so both
            // calls show the same groups and day counts. The state itself is not changed.
            data.update(GachaRules::Lists(fixtures, Clock(), state));
            return Success(request, data);
        }
        if (request.path == "gacha/start") {
            // The starting value is the code sent when the rule fails without setting one; the
            // other branches with a `refusal` do the same.
            std::int32_t refusal = GachaRules::IllegalRequest;
            auto payload = GachaRules::Start(request.body, fixtures, Enhancement(), Clock(), state, &refusal);
            if (!payload) return Refuse(request, refusal, payload.Error());
            SaveState(user, state);
            return Success(request, *payload);
        }
        if (request.path == "treasure/getTreasureInfo") {
            json payload = GachaRules::TreasureInfo(fixtures, Rewards(), Clock(), state);
            // Saved although the call looks like a read, because answering marks the treasure
            // steps as seen.
            SaveState(user, state);
            return Success(request, payload);
        }
        // These calls leave the state alone, so there is nothing to save.
        if (GachaRules::Serves(request.path)) return Success(request, GachaRules::Answer(request.path, fixtures, Clock(), state));
        if (ShopRules::Serves(request.path)) {
            // The lookup lets the shop rules read another user's state by search id. It runs while
            // the lock is held, so it has to go to the store directly and not through a public
            // call.
            const ShopCall call{searchId, Clock(), developmentStore, [this](const std::string& other) -> std::optional<json> {
                                    const auto found = users.Find(other);
                                    if (!found) return std::nullopt;
                                    return ObjectOrEmpty(found->state);
                                }};
            std::int32_t refusal = IllegalRequest;
            auto payload = ShopRules::Answer(request.path, request.body, call, Shop(), state, &refusal);
            if (!payload) return Refuse(request, refusal, payload.Error());
            SaveState(user, state);
            return Success(request, *payload);
        }
        if (DataLinkRules::Serves(request.path)) {
            auto payload = dataLinks.Answer(request.path, request.body, user, state);
            if (!payload) return Refuse(request, IllegalRequest, payload.Error());
            SaveState(user, state);
            return Success(request, *payload);
        }
        if (QuestRules::Serves(request.path)) {
            std::int32_t refusal = IllegalRequest;
            // Taken before the rules run, since ending a quest may change the record that says
            // which quest it was.
            const json questInProgress = state.value("UserQuest", json::object());
            auto payload = QuestRules::Answer(request.path, request.body, fixtures, Enhancement(), Clock(), state, &refusal);
            if (!payload) return Refuse(request, refusal, payload.Error());
            // Event points are added on top of the finished quest answer, to state and payload
            // alike, before both go out. Without event tables or a readable quest id the plain
            // answer stands.
            if (request.path == "quest/end" && eventPoints && questInProgress.is_object())
                if (const auto questId = WholeNumber(questInProgress.value("quest_id", json(""))))
                    EventPointRules::ApplyQuestEnd(*eventPoints, *questId, Clock(), state, *payload);
            SaveState(user, state);
            return Success(request, *payload);
        }
        if (PresentRules::Serves(request.path)) {
            auto payload = PresentRules::Answer(request.path, request.body, Enhancement(), Clock(), state);
            if (!payload) return Refuse(request, PresentRules::IllegalRequest, payload.Error());
            SaveState(user, state);
            return Success(request, *payload);
        }
        if (ChallengeRules::Serves(request.path)) {
            // The scripted challenges are the fixture of the list's path.
            const json challenges = json::parse(fixtures.Payload("challenge/list").value_or("{}"), nullptr, false);
            auto payload = ChallengeRules::Answer(request.path, request.body, challenges, Enhancement(), Clock(), state);
            if (!payload) return Refuse(request, ChallengeRules::IllegalRequest, payload.Error());
            SaveState(user, state);
            return Success(request, *payload);
        }
        if (FriendRules::Serves(request.path)) {
            // The other players are those of the list's fixture.
            const json players = json::parse(fixtures.Payload("friend/list").value_or("{}"), nullptr, false);
            std::int32_t refusal = FriendRules::IllegalRequest;
            auto payload = FriendRules::Answer(request.path, request.body, players, fixtures.BanWords(), state, &refusal);
            if (!payload) return Refuse(request, refusal, payload.Error());
            SaveState(user, state);
            return Success(request, *payload);
        }
        if (EventTopRules::Serves(request.path)) {
            auto payload = EventTopRules::Answer(request.path, request.body, state);
            if (!payload) return Refuse(request, EventTopRules::IllegalRequest, payload.Error());
            SaveState(user, state);
            return Success(request, *payload);
        }
        if (PushRules::Serves(request.path)) {
            auto payload = PushRules::Answer(request.path, request.body, state);
            if (!payload) return Refuse(request, PushRules::IllegalRequest, payload.Error());
            SaveState(user, state);
            return Success(request, *payload);
        }
        if (RosterRules::Serves(request.path)) {
            // An empty table stands in until `UsePossessionTables` is called, as in the getters
            // above.
            static const PossessionTables none;
            auto payload = RosterRules::Answer(request.path, request.body, possession ? *possession : none, state);
            if (!payload) return Refuse(request, RosterRules::IllegalRequest, payload.Error());
            SaveState(user, state);
            return Success(request, *payload);
        }
        if (ProvisionalCharacterRules::Serves(request.path)) {
            static const RewardCharacterTable none;
            auto payload = ProvisionalCharacterRules::Answer(request.path, request.body,
                                                             rewardCharacters ? *rewardCharacters : none, state);
            if (!payload) return Refuse(request, ProvisionalCharacterRules::IllegalRequest, payload.Error());
            SaveState(user, state);
            return Success(request, *payload);
        }
        if (EnhancementRules::Serves(request.path)) {
            const auto scripted = enhancementScripts.find(searchId);
            // Copied, because the map entry is erased after the call; without an entry a default
            // script is passed.
            const EnhancementScript script = scripted == enhancementScripts.end() ? EnhancementScript{} : scripted->second;
            auto payload = EnhancementRules::Answer(request.path, request.body, Enhancement(), script, state);
            if (!payload) return Refuse(request, EnhancementRules::IllegalRequest, payload.Error());
            // Dropped only after success, so a script survives a refused enhancement and applies
            // to the next try.
            if (scripted != enhancementScripts.end()) enhancementScripts.erase(scripted);
            SaveState(user, state);
            return Success(request, *payload);
        }
        if (AlchemyRules::Serves(request.path)) {
            // The named piece is passed to each alchemy call, but a successful "alchemy/combine"
            // alone uses it up.
            const auto named = alchemySurvivors.find(searchId);
            const std::optional<std::int64_t> survivor =
                named == alchemySurvivors.end() ? std::nullopt : std::optional<std::int64_t>(named->second);
            auto payload = AlchemyRules::Answer(request.path, request.body, Enhancement(), survivor, state);
            if (!payload) return Refuse(request, AlchemyRules::IllegalRequest, payload.Error());
            if (named != alchemySurvivors.end() && request.path == "alchemy/combine") alchemySurvivors.erase(named);
            SaveState(user, state);
            return Success(request, *payload);
        }
        if (ExchangeRules::Serves(request.path)) {
            std::int32_t refusal = ExchangeRules::IllegalRequest;
            auto payload =
                ExchangeRules::Answer(request.path, request.body, fixtures, Enhancement(), Clock(), state, &refusal);
            if (!payload) return Refuse(request, refusal, payload.Error());
            SaveState(user, state);
            return Success(request, *payload);
        }
        if (AwakeningRules::Serves(request.path)) {
            auto payload = AwakeningRules::Answer(request.path, request.body, Enhancement(), state);
            if (!payload) return Refuse(request, AwakeningRules::IllegalRequest, payload.Error());
            SaveState(user, state);
            return Success(request, *payload);
        }
        // The tutorial calls record their change and then fall through to the fixture answer
        // below, unlike the branches above, which return their own.
        if (request.path == "tutorial/setTutorialProgress") {
            RecordProgress(request.body, "TutorialProgress", "tutorial_id", state);
            SaveState(user, state);
        } else if (request.path == "tutorial/setDescriptionOfFunctionProgress") {
            RecordProgress(request.body, "DescriptionOfFunctionProgress", "description_of_function_id", state);
            SaveState(user, state);
        } else if (request.path == "tutorial/tutorialDone") {
            state["UserMaster"]["tutorial"] = "1";
            state["UserMaster"]["tutorial_completed_at"] = Now();
            SaveState(user, state);
        }
        // The last resort for a path that no rule took: its fixture is the answer, and a path
        // without one is refused.
        const auto fixture = fixtures.Payload(request.path);
        if (!fixture) return Refuse(request, UnservedPath, "not served: " + request.path);
        json payload = ObjectOrEmpty(*fixture);
        // A fixture that holds a `UserMaster` is only a template; the user's own takes its place,
        // so no foreign name or id reaches the client.
        if (payload.contains("UserMaster")) payload["UserMaster"] = Member(state, "UserMaster");
        // Of the quest in progress only the id is answered, whatever else the state keeps about
        // it.
        if (request.path == "quest/resume")
            payload["UserQuest"] = {{"quest_id", TextOf(Member(state, "UserQuest"), "quest_id")}};
        if (request.path == "user/loginBonus") {
            // Fills both state and payload. On a failure neither is used, as the branch returns
            // before saving.
            if (auto granted = GrantLoginBonus(state, payload); !granted) return Refuse(request, IllegalRequest, granted.Error());
            SaveState(user, state);
        }
        return Success(request, payload);
    }

    /// The user's login bonus is kept as {"granted_on": day, "sheet_id", "loop_cnt", "days", and the
    /// "next" grant the control path set}. A grant gives the day's rows of the sheet and of each event
    /// bonus, answered in "RewardList"; one of no present kind fails it, the state untouched.
    engine::Result<void> GrantLoginBonus(json& state, json& payload) const {
        json bonus = Member(state, "LoginBonus");
        // The day follows the offset clock, so moving the clock ahead a day makes the next bonus
        // due.
        const std::string today = Now().substr(0, 10);
        // Captures `bonus` by reference, so calls further down see the values set in between. A
        // number kept as text does not count and gives the fallback.
        const auto number = [&bonus](const char* key, std::int32_t fallback) {
            const auto found = bonus.find(key);
            return found != bonus.end() && found->is_number_integer() ? found->get<std::int32_t>() : fallback;
        };
        json events = json::array();
        bool granted = false;
        // A prepared grant is given even if today's bonus was already taken. It is removed from
        // the record first, so it counts once.
        if (bonus.contains("next") && bonus["next"].is_object()) {
            const json next = bonus["next"];
            bonus.erase("next");
            for (const char* key : {"sheet_id", "loop_cnt", "days"})
                if (next.contains(key)) bonus[key] = next[key];
            events = next.value("events", json::array());
            granted = true;
        } else if (TextOf(bonus, "granted_on") != today) {
            // The days run from 1 to 7 and start over: a stored 6 gives 7, a stored 7 gives 7 % 7
            // + 1 = 1, and no stored day gives 1.
            const std::int32_t days = number("days", 0) % 7 + 1;
            // Day 1 after a full sheet begins a new loop. The check for a stored day keeps the
            // very first bonus, which is also day 1, from counting as a second loop.
            if (days == 1 && bonus.contains("days")) bonus["loop_cnt"] = number("loop_cnt", 1) + 1;
            bonus["days"] = days;
            granted = true;
        }
        std::vector<std::pair<std::int32_t, std::int32_t>> eventDays;  // event id, day
        // Entries that are not a pair of integers are skipped; `SetNextLoginBonus` writes them in
        // that shape.
        for (const json& event : events)
            if (event.is_array() && event.size() == 2 && event[0].is_number_integer() && event[1].is_number_integer())
                eventDays.emplace_back(event[0].get<std::int32_t>(), event[1].get<std::int32_t>());
        std::vector<GrantedThing> things;
        // When nothing is due, `things` stays empty, and the answer shows the current sheet with
        // an empty reward list.
        if (granted) {
            bonus["granted_on"] = today;
            things = Rewards().SheetDay(number("sheet_id", 1), number("days", 1));
            for (const auto& [eventId, day] : eventDays)
                for (const GrantedThing& thing : Rewards().EventDay(eventId, day)) things.push_back(thing);
        }
        // All rewards are checked before the first is given, so the grants below do not stop
        // halfway.
        for (const GrantedThing& thing : things)
            if (!RewardGrant::Grants(thing.type))
                return engine::Fail("user/loginBonus: a reward of no present kind (" + std::to_string(thing.type) + ")");
        json changed = state;
        json rewards = json::array();
        // The running number is the size of the list so far plus one, so the rewards are numbered
        // 1, 2, 3 in the order sheet first, then events.
        for (const GrantedThing& thing : things)
            rewards.push_back(RewardGrant::GiveOrSend(changed, Enhancement(), static_cast<std::int32_t>(rewards.size()) + 1, thing,
                                                      LoginBonusPresentText, Clock()));
        changed["LoginBonus"] = bonus;
        state = std::move(changed);
        payload["RewardList"] = std::move(rewards);

        // The client gets these numbers as text, while the state keeps them as integers, which is
        // what `number` reads.
        payload["UserLoginBonus"] = {{"id", "1"},
                                     {"login_bonus_sheet_id", std::to_string(number("sheet_id", 1))},
                                     {"loop_cnt", std::to_string(number("loop_cnt", 1))},
                                     {"days", std::to_string(number("days", 1))}};
        json list = json::array();
        for (const auto& [eventId, day] : eventDays)
            list.push_back({{"id", std::to_string(list.size() + 1)},
                            {"login_bonus_event_id", std::to_string(eventId)},
                            {"days", std::to_string(day)}});
        payload["UserLoginBonusEventList"] = std::move(list);
        // Taken from the payload first, so that other members of the fixture's `Extra` stay in the
        // answer.
        json extra = Member(payload, "Extra");
        extra["IsLoginBonus"] = granted;
        payload["Extra"] = std::move(extra);
        return {};
    }

    // Leaves the grant in the user's record for the next "user/loginBonus". A prepared grant not
    // yet used is replaced, not added to.
    engine::Result<void> SetNextLoginBonus(const std::string& searchId, const LoginBonusGrant& grant) {
        auto user = users.Find(searchId);
        if (!user) return engine::Fail("login bonus: no user with search id " + searchId);
        json state = ObjectOrEmpty(user->state);
        json bonus = Member(state, "LoginBonus");
        json events = json::array();
        // Two integers in braces become a JSON array such as [3, 2] for day 2 of event 3, the form
        // `GrantLoginBonus` checks for.
        for (const auto& [id, days] : grant.events) events.push_back({id, days});
        bonus["next"] = {{"sheet_id", grant.sheetId}, {"loop_cnt", grant.loopCnt}, {"days", grant.days}, {"events", events}};
        state["LoginBonus"] = bonus;
        SaveState(*user, state);
        return {};
    }

    // Hands over the whole record, so `user` must have been fetched under the lock still held; an
    // older copy could carry outdated values back into the store.
    void SaveState(UserRecord& user, const json& state) {
        user.state = state.dump();
        users.Update(user);
    }

    /// The rows the body reports (one record, or a "progress" list of them) replace the user's rows of
    /// the same id, keeping their active flag; the login answers them from then on.
    static void RecordProgress(std::string_view body, const char* rowsKey, const char* idKey, json& state) {
        json kept = state.value(rowsKey, json::array());
        if (!kept.is_array()) kept = json::array();
        const json sent = ObjectOrEmpty(body);
        // A body without "progress" is taken as one record itself, so both forms run through the
        // same loop. A "progress" that is no list changes nothing.
        const json reported = sent.contains("progress") ? sent["progress"] : json::array({sent});
        if (!reported.is_array()) return;
        for (const json& row : reported) {
            if (!row.is_object()) continue;
            const std::string id = TextOf(row, idKey);
            if (id.empty()) continue;
            // A step reported for the first time counts as active. The flag matters later: the
            // gacha rules treat a step as pending only while it is active and not done.
            std::string active = "1";
            const auto same = std::find_if(kept.begin(), kept.end(), [&](const json& old) { return TextOf(old, idKey) == id; });
            if (same != kept.end()) {
                if (const std::string flag = TextOf(*same, "active_flag"); !flag.empty()) active = flag;
                // The flag is read before the erase, which ends the iterator's validity. The
                // replaced row moves to the end of the list, so the order of rows means nothing.
                kept.erase(same);
            }
            kept.push_back({{idKey, id}, {"done", TextOf(row, "done")}, {"active_flag", active}});
        }
        state[rowsKey] = std::move(kept);
    }

    /// Every tutorial and description row undone and active, the user's tutorial flag off.
    static void StartTutorialAfresh(json& state) {
        // Rows that are not objects are left alone, and a member that is no list is skipped. A
        // missing one is stored as an empty list.
        for (const char* rowsKey : {"TutorialProgress", "DescriptionOfFunctionProgress"}) {
            json rows = state.value(rowsKey, json::array());
            if (!rows.is_array()) continue;
            for (json& row : rows) {
                if (!row.is_object()) continue;
                row["done"] = "0";
                row["active_flag"] = "1";
            }
            state[rowsKey] = std::move(rows);
        }
        if (state.contains("UserMaster") && state["UserMaster"].is_object()) state["UserMaster"]["tutorial"] = "0";
    }

    engine::Result<void> ForcePurchaseResult(const std::string& searchId, std::int32_t resultCode, std::int32_t count) {
        auto user = users.Find(searchId);
        if (!user) return engine::Fail("purchase: no user with search id " + searchId);
        json state = ObjectOrEmpty(user->state);
        ShopRules::ForceResult(state, resultCode, count);
        SaveState(*user, state);
        return {};
    }

    // Replaces the whole quest record with the id alone; "quest/resume" and the event points of
    // "quest/end" read it from there.
    engine::Result<void> SetQuestInProgress(const std::string& searchId, const std::string& questId) {
        auto user = users.Find(searchId);
        if (!user) return engine::Fail("quest: no user with search id " + searchId);
        json state = ObjectOrEmpty(user->state);
        state["UserQuest"] = {{"quest_id", questId}};
        SaveState(*user, state);
        return {};
    }

    engine::Result<void> SetTreasure(const std::string& searchId, std::int32_t point, std::optional<std::int32_t> newSteps) {
        auto user = users.Find(searchId);
        if (!user) return engine::Fail("treasure: no user with search id " + searchId);
        json state = ObjectOrEmpty(user->state);
        // The rules put the rewards of newly reached steps into the present box as part of this
        // call, and the one save below covers both.
        GachaRules::SetTreasure(fixtures, Rewards(), Clock(), state, point, newSteps);
        SaveState(*user, state);
        return {};
    }

    engine::Result<void> SetEventStanding(const std::string& searchId, std::int32_t eventId, std::optional<std::int64_t> points,
                                          std::optional<bool> joined) {
        auto user = users.Find(searchId);
        if (!user) return engine::Fail("event: no user with search id " + searchId);
        json state = ObjectOrEmpty(user->state);
        // The two settings are independent: one that is not given keeps its present value.
        if (points) EventTopRules::SetPoints(state, eventId, *points);
        if (joined) EventTopRules::SetJoined(state, eventId, *joined);
        SaveState(*user, state);
        return {};
    }

    engine::Result<void> GivePresents(const std::string& searchId, const json& presents) {
        auto user = users.Find(searchId);
        if (!user) return engine::Fail("presents: no user with search id " + searchId);
        if (!presents.is_array()) return engine::Fail("presents: 'presents' must be a list");
        json state = ObjectOrEmpty(user->state);
        for (const json& present : presents) {
            // Yields none for a missing member as well as for one of another type, so a number
            // sent as text is rejected below.
            const auto number = [&](const char* key) -> std::optional<std::int32_t> {
                if (!present.is_object() || !present.contains(key) || !present[key].is_number_integer()) return std::nullopt;
                return present[key].get<std::int32_t>();
            };
            // Optional, in contrast to the numbers: a missing or non-text member becomes empty
            // text.
            const auto text = [&](const char* key) {
                return present.is_object() && present.contains(key) && present[key].is_string() ? present[key].get<std::string>() : "";
            };
            // An error in a later entry returns before the save, so the presents put in before it
            // are dropped too: either the whole list arrives or none of it.
            if (!number("type") || !number("id") || !number("number"))
                return engine::Fail("presents: each needs integers 'type', 'id' and 'number'");
            PresentRules::GivePresent(state, *number("type"), *number("id"), *number("number"), text("expire"), text("text"), Clock());
        }
        SaveState(*user, state);
        return {};
    }

    engine::Result<void> GiveParty(const std::string& searchId) {
        auto user = users.Find(searchId);
        if (!user) return engine::Fail("party: no user with search id " + searchId);
        // Checked before the state is parsed, so a missing fixture leaves the user's characters as
        // they were.
        if (!fixtures.PartyState()) return engine::Fail("party: no party fixture");
        json state = ObjectOrEmpty(user->state);
        TakeCharacters(*fixtures.PartyState(), state);
        SaveState(*user, state);
        return {};
    }

    /// A player fixture's characters and teams replace the user's; with "FreshTutorial" true the user
    /// also plays the whole tutorial, and with a "TutorialProgress" list the user's tutorial stands where
    /// those rows say, still to be finished.
    static void TakePlayer(std::string_view fixture, json& state) {
        TakeCharacters(fixture, state);
        const json player = ObjectOrEmpty(fixture);
        // A player further on in the story: its cleared episodes and quests.
        for (const char* key : {"UserQuestEpisodeList", "UserQuestHistoryList"})
            if (const auto list = player.find(key); list != player.end() && list->is_array()) {
                json data = Member(state, "UserData");
                data[key] = *list;
                state["UserData"] = std::move(data);
            }
        // Replaces the balance as a whole; amounts are not added to the starter's.
        if (const auto gems = player.find("UserVirtualMoneySummary"); gems != player.end() && gems->is_object())
            state["UserVirtualMoneySummary"] = *gems;
        // Only the JSON value true counts, not 1 or the text "true".
        if (const auto fresh = player.find("FreshTutorial"); fresh != player.end() && *fresh == true)
            StartTutorialAfresh(state);
        // Comes after the fresh start, so with both members given the listed rows decide the
        // tutorial while the description rows stay reset.
        if (const auto steps = player.find("TutorialProgress"); steps != player.end() && steps->is_array()) {
            state["TutorialProgress"] = *steps;
            // The flag must go off along with the rows: at "1" the gacha rules take the tutorial
            // as over and do not look at them.
            if (state.contains("UserMaster") && state["UserMaster"].is_object()) state["UserMaster"]["tutorial"] = "0";
        }
    }

    /// Every tutorial row is done.
    static bool TutorialFinished(const json& state) {
        // An empty or missing list counts as finished, since no row is open; a member that is no
        // list does not.
        const json rows = state.value("TutorialProgress", json::array());
        if (!rows.is_array()) return false;
        return std::all_of(rows.begin(), rows.end(),
                           [](const json& row) { return row.is_object() && TextOf(row, "done") == "1"; });
    }

    /// The characters and teams of a party or player fixture replace the user's.
    static void TakeCharacters(std::string_view fixture, json& state) {
        const json party = ObjectOrEmpty(fixture);
        json data = Member(state, "UserData");
        // A list the fixture lacks empties the user's, so characters of the old set do not remain
        // beside the teams of the new one.
        for (const char* key : {"UserCharacterList", "UserPartyList"}) data[key] = party.value(key, json::array());
        state["UserData"] = std::move(data);
    }
};

// The braces follow the order of `Impl`'s members up to the content list password, and the later
// ones use their own initializers. A member inserted further up shifts the values. The four
// arguments are kept as references and have to outlive this object.
GameApi::GameApi(const ServerKeyPair& keys, UserStore& users, const Fixtures& fixtures, ContentCatalogue& content)
    : impl_(new Impl{keys, users, fixtures, content, {}, {}, std::chrono::seconds(0), {}, false, {}, nullptr, nullptr, false, {}, {}, {}}) {}

GameApi::~GameApi() = default;

ApiAnswer GameApi::Answer(const ApiRequest& request, bool masterAhead) {
    // Pages are answered before the lock and without a signature: they read the constant fixtures
    // and touch neither sessions nor users.
    if (const auto page = impl_->fixtures.Page(request.path)) {
        ApiAnswer answer{*page, "text/html; charset=utf-8", {}};
        if (request.path == "other/term") answer.headers.emplace_back("X-TERM-VERSION", impl_->fixtures.TermVersion());
        return answer;
    }
    std::lock_guard lock(impl_->mutex);
    // Registration and login must be tested before `SignatureExempt`, which matches their endings
    // too and would answer them with a bare fixture.
    if (request.path == "user/regist") return impl_->Register(request);
    if (request.path == "user/login") return impl_->Login(request);
    if (request.path == "data_link/getRecoveryData") {
        auto payload = impl_->dataLinks.Recovery(request.body);
        if (!payload) return impl_->Refuse(request, IllegalRequest, payload.Error());
        return impl_->Success(request, *payload);
    }
    // What is left of the exempt paths gets its fixture as it stands, with no user involved.
    if (SignatureExempt(request.path)) {
        const auto fixture = impl_->fixtures.Payload(request.path);
        if (!fixture) return impl_->Refuse(request, UnservedPath, "not served: " + request.path);
        return impl_->Success(request, ObjectOrEmpty(*fixture));
    }
    return impl_->SessionCall(request, masterAhead);
}

// Locks because signing looks up the request's session.
ApiAnswer GameApi::Refuse(const ApiRequest& request, std::int32_t code, std::string_view message) {
    std::lock_guard lock(impl_->mutex);
    return impl_->Refuse(request, code, message);
}

engine::Result<void> GameApi::SetQuestInProgress(const std::string& searchId, const std::string& questId) {
    std::lock_guard lock(impl_->mutex);
    return impl_->SetQuestInProgress(searchId, questId);
}

engine::Result<void> GameApi::GiveParty(const std::string& searchId) {
    std::lock_guard lock(impl_->mutex);
    return impl_->GiveParty(searchId);
}

// Holds for all registrations until it is changed, unlike the fresh tutorial, and an empty name
// goes back to the plain starter. An unknown player is rejected here, so a typing error does not
// show up only at registration.
engine::Result<void> GameApi::StartRegistrationsAs(const std::string& player) {
    std::lock_guard lock(impl_->mutex);
    if (!player.empty() && !impl_->fixtures.PlayerState(player)) return engine::Fail("player: no fixture player " + player);
    impl_->registrationPlayer = player;
    return {};
}

engine::Result<void> GameApi::SetNextLoginBonus(const std::string& searchId, const LoginBonusGrant& grant) {
    std::lock_guard lock(impl_->mutex);
    return impl_->SetNextLoginBonus(searchId, grant);
}

// Decides which calls are protected against repeats, so a new call that spends or grants has to be
// added here. "treasure/getTreasureInfo" is among them because its answer marks steps as seen:
// carried out twice, the second answer would no longer list them.
bool GameApi::SpendsOrGrants(std::string_view path) {
    return path == "shop/googlePurchase" || path == "shop/applePurchase" || path == "shop/prePurchase" ||
           path == "quest/start" || path == "quest/restart" || path == "quest/continue" || path == "quest/end" ||
           path == "user/apRecovery" || path == "user/loginBonus" || path == "present/receive" ||
           path == "challenge/receive" || path == "challenge/equip" || path == "equipment/sell" ||
            path == "user/expandInventory" || EnhancementRules::Serves(path) || AlchemyRules::Serves(path) ||
            AwakeningRules::Serves(path) || path == "exchange/start" || path == "gacha/start" || path == "friend/follow" ||
            path == "friend/unFollow" || path == "friend/unFollower" || path == "event/setJoin" ||
            path == "treasure/getTreasureInfo";
}

// Keeps the address of the tables, not a copy. Until this call the shop rules work with an empty
// set.
void GameApi::UseShop(const ShopTables& tables, bool developmentStore) {
    std::lock_guard lock(impl_->mutex);
    impl_->shop = &tables;
    impl_->developmentStore = developmentStore;
}

void GameApi::UseRewardCharacters(const RewardCharacterTable& rewards) {
    std::lock_guard lock(impl_->mutex);
    impl_->rewardCharacters = &rewards;
}

void GameApi::UseEnhancementTables(const EnhancementTables& tables) {
    std::lock_guard lock(impl_->mutex);
    impl_->enhancement = &tables;
}

// The user is checked now, so a wrong id is reported here and does not leave a script that no call
// would pick up. A second script before the next enhancement replaces the first.
engine::Result<void> GameApi::ScriptEnhancement(const std::string& searchId, const EnhancementScript& script) {
    std::lock_guard lock(impl_->mutex);
    if (!impl_->users.Find(searchId)) return engine::Fail("enhancement: no user with search id " + searchId);
    impl_->enhancementScripts[searchId] = script;
    return {};
}

// Kept in memory like the enhancement scripts and replaced by a later call; it stays until a
// combine of that user succeeds.
engine::Result<void> GameApi::NameAlchemySurvivor(const std::string& searchId, std::int64_t pieceId) {
    std::lock_guard lock(impl_->mutex);
    if (!impl_->users.Find(searchId)) return engine::Fail("alchemy: no user with search id " + searchId);
    impl_->alchemySurvivors[searchId] = pieceId;
    return {};
}

void GameApi::UseRewardTables(const RewardTables& tables) {
    std::lock_guard lock(impl_->mutex);
    impl_->rewardTables = &tables;
}

void GameApi::UseEventPointTables(const EventPointTables& tables) {
    std::lock_guard lock(impl_->mutex);
    impl_->eventPoints = &tables;
}

void GameApi::UsePossessionTables(const PossessionTables& tables) {
    std::lock_guard lock(impl_->mutex);
    impl_->possession = &tables;
}

engine::Result<void> GameApi::ForcePurchaseResult(const std::string& searchId, std::int32_t resultCode, std::int32_t count) {
    std::lock_guard lock(impl_->mutex);
    return impl_->ForcePurchaseResult(searchId, resultCode, count);
}

engine::Result<void> GameApi::SetEventStanding(const std::string& searchId, std::int32_t eventId,
                                               std::optional<std::int64_t> points, std::optional<bool> joined) {
    std::lock_guard lock(impl_->mutex);
    return impl_->SetEventStanding(searchId, eventId, points, joined);
}

engine::Result<void> GameApi::SetTreasure(const std::string& searchId, std::int32_t point,
                                          std::optional<std::int32_t> newSteps) {
    std::lock_guard lock(impl_->mutex);
    return impl_->SetTreasure(searchId, point, newSteps);
}

engine::Result<void> GameApi::GivePresents(const std::string& searchId, const json& presents) {
    std::lock_guard lock(impl_->mutex);
    return impl_->GivePresents(searchId, presents);
}

// Returns the stored text by value, so the caller can read it after the lock is released.
engine::Result<std::string> GameApi::UserState(const std::string& searchId) const {
    std::lock_guard lock(impl_->mutex);
    const auto user = impl_->users.Find(searchId);
    if (!user) return engine::Fail("user: no user with search id " + searchId);
    return user->state;
}

// Sets the offset to the real time and does not add to an earlier one: setting 3600 seconds twice
// still means one hour ahead.
void GameApi::SetClockOffset(std::chrono::seconds offset) {
    std::lock_guard lock(impl_->mutex);
    impl_->clockOffset = offset;
}

// Takes effect with the next "master/list" and hides the fixture's version for that id from then
// on.
void GameApi::SetMasterVersion(std::int32_t id, std::int32_t version) {
    std::lock_guard lock(impl_->mutex);
    impl_->masterVersions[id] = version;
}

void GameApi::ReloginNextUnlink() {
    std::lock_guard lock(impl_->mutex);
    impl_->dataLinks.ReloginNextUnlink();
}

// An empty password stops the list from being made; the master tables themselves are listed either
// way.
void GameApi::ListContentFiles(std::string archivePassword) {
    std::lock_guard lock(impl_->mutex);
    impl_->contentListPassword = std::move(archivePassword);
}

void GameApi::StartNextTutorialAfresh() {
    std::lock_guard lock(impl_->mutex);
    impl_->freshTutorial = true;
}

}  // namespace devserver
