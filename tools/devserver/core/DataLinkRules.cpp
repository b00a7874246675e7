/*
 * Answers the requests that tie a user to an id at one of four services, with the links kept in
 * each user's state JSON. Linking an id that another user holds changes no link: it notes an offer
 * in the caller's state and shows both accounts. Only an overwrite naming that offered id then
 * moves the link, taking it from the holder first. Recovery works without a caller's record and
 * only reads. The caller's state is changed in place, the holder's through the user store.
 */
#include "devserver/core/DataLinkRules.h"

#include "devserver/core/JsonMembers.h"
#include "devserver/core/UserStore.h"
#include "devserver/signing/ServerKeyPair.h"
#include "devserver/signing/WireBytes.h"

#include <charconv>
#include <string>

namespace devserver {
namespace {

using nlohmann::json;

constexpr std::int32_t FirstService = 1;
constexpr std::int32_t LastService = 4;
/// The id of another user's link that "data_link/link" last offered the caller, by service: the one id
/// "data_link/overwrite" takes over.
constexpr const char* LinkOffers = "DataLinkOffers";

// Amounts may be numbers or texts: 12 and "12" both give 12. Other types, texts without leading
// digits and numbers too large for 64 bits give 0.
std::int64_t NumberOf(const json& value) {
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (!value.is_string()) return 0;
    const std::string text = value.get<std::string>();
    std::int64_t number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

/// The service type of a body: 1 to 4, else none (0).
std::int32_t ServiceOf(const json& body) {
    const auto type = body.find("ServiceType");
    if (type == body.end() || !type->is_number_integer()) return 0;
    // Compared at 64 bits before narrowing; 4294967297 cut to 32 bits would pass as service 1.
    const std::int64_t value = type->get<std::int64_t>();
    return value >= FirstService && value <= LastService ? static_cast<std::int32_t>(value) : 0;
}

/// The id the user links for the service; empty when none.
std::string LinkedId(const json& state, std::int32_t service) {
    return TextOf(Member(state, "DataLinks"), std::to_string(service).c_str());
}

// Links are keyed by the service number as text: service 2 with id "abc" gives {"2": "abc"}. An
// empty id removes the key, which LinkedId then reads as no link.
void SetLink(json& state, std::int32_t service, const std::string& id) {
    json links = Member(state, "DataLinks");
    if (id.empty()) links.erase(std::to_string(service));
    else links[std::to_string(service)] = id;
    state["DataLinks"] = std::move(links);
}

/// The account as the data link screens show it.
json Summary(const std::string& searchId, const json& state, std::int32_t service) {
    const json master = Member(state, "UserMaster");
    std::int64_t glint = 0;
    const json items = Member(state, "UserData").value("UserItemList", json::array());
    // Several entries of item 3 are added up; a list of the wrong type counts as empty.
    for (const json& item : items.is_array() ? items : json::array())
        if (item.is_object() && TextOf(item, "item_id") == "3") glint += NumberOf(item.value("number", json()));
    std::int64_t gems = 0;
    const json money = Member(state, "UserVirtualMoneySummary");
    // Free and both paid amounts form one total: 100, "50" and an absent one make 150.
    for (const char* key : {"free_amount", "apple_amount", "google_amount"}) gems += NumberOf(money.value(key, json()));
    return {{"SearchId", searchId},
            {"Name", TextOf(master, "name")},
            {"Rank", NumberOf(master.value("rank", json()))},
            {"LoginAt", TextOf(master, "login_at")},
            {"GlintNumber", glint},
            {"GemNumber", gems},
            {"ServiceType", service}};
}

}  // namespace

DataLinkRules::DataLinkRules(const ServerKeyPair& keys, UserStore& users) : keys_(keys), users_(users) {}

// Must name the same paths as Answer, whose last branch takes whatever it did not match as
// "data_link/link".
bool DataLinkRules::Serves(std::string_view path) {
    return path == "data_link/getStatus" || path == "data_link/link" || path == "data_link/saveMigrateLog" ||
           path == "data_link/overwrite" || path == "data_link/unlink";
}

// The key leaves masked with the random string the client sent, then as Base64 so that it fits
// into JSON text.
json DataLinkRules::MigrateInfo(const UserRecord& user, std::string_view randomString) const {
    return {{"SearchId", user.searchId},
            {"AuthorizationKey", EncodeBase64(MaskWith(user.commonKey, randomString))},
            {"AuthCount", user.authCount}};
}

engine::Result<json> DataLinkRules::Answer(std::string_view path, std::string_view body, const UserRecord& caller,
                                           json& state) {
    const json sent = ObjectOrEmpty(body);
    const std::int32_t service = ServiceOf(sent);
    // Comes before the service check because it reports on all four services and needs no
    // 'ServiceType'.
    if (path == "data_link/getStatus") {
        json statuses = json::array();
        for (std::int32_t type = FirstService; type <= LastService; ++type)
            statuses.push_back({{"ServiceType", type}, {"IsLinked", !LinkedId(state, type).empty()}});
        return json{{"DataLinkStatus", std::move(statuses)}};
    }
    if (service == 0) return engine::Fail(std::string(path) + ": no known 'ServiceType'");
    if (path == "data_link/unlink") {
        // The flag works once: this unlink reports the error and keeps the link, the next one
        // removes it.
        if (reloginNextUnlink_) {
            reloginNextUnlink_ = false;
            return json{{"UnlinkError", OrvikIDNeedRelogin}};
        }
        // Removing a link that is not there succeeds as well.
        SetLink(state, service, "");
        return json{{"UnlinkError", 0}};
    }
    const std::string id = TextOf(sent, "ServiceId");
    if (id.empty()) return engine::Fail(std::string(path) + ": no 'ServiceId'");
    // The caller is left out, so a holder is another user; linking one's own id again meets no
    // conflict.
    const auto holder = users_.FindIf([&](const UserRecord& user) {
        return user.searchId != caller.searchId && LinkedId(ObjectOrEmpty(user.state), service) == id;
    });
    if (path == "data_link/saveMigrateLog") {
        json log = state.value("MigrateLog", json::array());
        if (!log.is_array()) log = json::array();
        // The log only records who held the id, "" when nobody else did; no link changes.
        log.push_back({{"ServiceType", service}, {"ServiceId", id}, {"SearchId", holder ? holder->searchId : ""}});
        state["MigrateLog"] = std::move(log);
        return json::object();
    }
    const std::string own = LinkedId(state, service);
    if (path == "data_link/overwrite") {
        // A different id already linked must be unlinked first; the same id may pass.
        if (!own.empty() && own != id) return json{{"LinkError", DataAlreadyExistAtLink}};
        json offers = state.value(LinkOffers, json::object());
        const std::string key = std::to_string(service);
        // An absent offer reads as null and never equals the id, so an overwrite without a
        // matching earlier link request fails.
        if (!offers.is_object() || offers.value(key, json()) != json(id))
            return engine::Fail("data_link/overwrite: the caller was offered no link of that id");
        // An offer is used up by one overwrite.
        offers.erase(key);
        state[LinkOffers] = std::move(offers);
        // The holder is looked up anew on this request; if the other user has unlinked since the
        // offer, there is nothing to take away.
        if (holder) {
            UserRecord other = *holder;
            json otherState = ObjectOrEmpty(other.state);
            SetLink(otherState, service, "");
            other.state = otherState.dump();
            // A changed copy is written back before the caller gets the link, so the two do not
            // both keep the id.
            users_.Update(other);
        }
        SetLink(state, service, id);
        return json::object();
    }
    // "data_link/link"
    if (!own.empty() && own != id) return json{{"LinkError", DataAlreadyExistAtLink}};
    if (holder) {
        // Unmasked before the offer is noted, so a bad mask leaves the state untouched.
        const auto randomString = keys_.Unmask(TextOf(sent, "Mask"));
        if (!randomString) return engine::Fail("data_link/link: " + randomString.Error());
        json offers = state.value(LinkOffers, json::object());
        if (!offers.is_object()) offers = json::object();
        // One offer per service: a later one replaces the earlier.
        offers[std::to_string(service)] = id;
        state[LinkOffers] = std::move(offers);
        return json{{"MigrateConfirmData",
                     {{"Other", Summary(holder->searchId, ObjectOrEmpty(holder->state), service)},
                      {"Self", Summary(caller.searchId, state, service)},
                      {"MigrateInfo", MigrateInfo(*holder, *randomString)}}},
                    {"LinkError", 0}};
    }
    SetLink(state, service, id);
    return json{{"LinkError", 0}};
}

engine::Result<json> DataLinkRules::Recovery(std::string_view body) {
    const json sent = ObjectOrEmpty(body);
    const std::int32_t service = ServiceOf(sent);
    if (service == 0) return engine::Fail("data_link/getRecoveryData: no known 'ServiceType'");
    const auto randomString = keys_.Unmask(TextOf(sent, "Mask"));
    if (!randomString) return engine::Fail("data_link/getRecoveryData: " + randomString.Error());
    const std::string id = TextOf(sent, "ServiceId");
    const auto holder = users_.FindIf([&](const UserRecord& user) {
        // Without the test for an empty id, "" would match the first user who has no link for the
        // service.
        return !id.empty() && LinkedId(ObjectOrEmpty(user.state), service) == id;
    });
    if (!holder) return json{{"RecoveryError", DataNotExistAtDataRecovery}};
    // The account found is the one the client already names as its own, so there is nothing to
    // recover.
    if (holder->searchId == TextOf(sent, "SearchId")) return json{{"RecoveryError", DataAlreadyExistAtRecovery}};
    return json{{"RecoveryTargetData",
                 {{"Other", Summary(holder->searchId, ObjectOrEmpty(holder->state), service)},
                  {"MigrateInfo", MigrateInfo(*holder, *randomString)}}},
                {"RecoveryError", 0}};
}

}  // namespace devserver
