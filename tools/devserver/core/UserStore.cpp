/*
 * Holds the users in a map and mirrors the whole map to a JSON file. Open fills the map from the
 * file; after that Add and Update change the map first and then call Save, which writes all users
 * anew. Find and FindIf hand out copies, so a changed record reaches the store only through
 * Update.
 */
#include "devserver/core/UserStore.h"

#include "devserver/signing/WireBytes.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace devserver {

engine::Result<UserStore> UserStore::Open(std::string stateFile) {
    UserStore store;
    store.stateFile_ = std::move(stateFile);
    std::ifstream in(store.stateFile_, std::ios::binary);
    // On the first run there is no file yet: the store starts empty but keeps the path, and the
    // first Add or Update creates the file.
    if (!in) return store;
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, broken JSON gives a discarded value, which is no object and so
    // fails the check below.
    const auto json = nlohmann::json::parse(text.str(), nullptr, false);
    if (!json.is_object() || !json.contains("users") || !json["users"].is_array())
        return engine::Fail("state file " + store.stateFile_ + ": not a user list");
    for (const auto& entry : json["users"]) {
        if (!entry.is_object() || !entry.value("searchId", nlohmann::json()).is_string())
            return engine::Fail("state file " + store.stateFile_ + ": a user without a search id");
        // The defaults are JSON values, so value() returns a field of any type as it is, and a
        // wrong type meets the check below instead of throwing. A missing field takes its default.
        const auto commonKey = entry.value("commonKey", nlohmann::json(""));
        const auto authCount = entry.value("authCount", nlohmann::json(0));
        const auto state = entry.value("state", nlohmann::json::object());
        if (!commonKey.is_string() || !authCount.is_number_integer() || !state.is_object())
            return engine::Fail("state file " + store.stateFile_ + ": a user's key, count or state has the wrong type");
        auto key = DecodeBase64(commonKey.get<std::string>());
        if (!key) return engine::Fail("state file " + store.stateFile_ + ": " + key.Error());
        UserRecord user{entry["searchId"].get<std::string>(), std::move(*key), authCount.get<std::int32_t>(), state.dump()};
        store.users_[user.searchId] = user;
    }
    const auto nextId = json.value("nextId", nlohmann::json(store.nextId_));
    if (!nextId.is_number_integer()) return engine::Fail("state file " + store.stateFile_ + ": 'nextId' is not a number");
    // The counter never drops below its built-in start: a stored 5 leaves 100000001, a stored
    // 100000007 is taken over.
    store.nextId_ = std::max(store.nextId_, nextId.get<std::int64_t>());
    return store;
}

const UserRecord& UserStore::Add(std::vector<std::uint8_t> commonKey, std::string state) {
    UserRecord user{std::to_string(nextId_++), std::move(commonKey), 0, std::move(state)};
    // std::move is only a cast here; the record is moved inside the assignment, after the
    // subscript has read its search id. The returned reference survives later additions, because a
    // std::map does not relocate its nodes.
    const auto& added = users_[user.searchId] = std::move(user);
    Save();
    return added;
}

std::optional<UserRecord> UserStore::Find(const std::string& searchId) const {
    const auto found = users_.find(searchId);
    if (found == users_.end()) return std::nullopt;
    return found->second;
}

std::optional<UserRecord> UserStore::FindIf(const std::function<bool(const UserRecord&)>& test) const {
    for (const auto& [id, user] : users_)
        if (test(user)) return user;
    return std::nullopt;
}

void UserStore::Update(const UserRecord& user) {
    // Also inserts the record when its search id is not in the map yet.
    users_[user.searchId] = user;
    Save();
}

void UserStore::Save() const {
    if (stateFile_.empty()) return;
    nlohmann::json users = nlohmann::json::array();
    // The state text is parsed again so that it lands in the file as a nested object, the form
    // Open expects, and not as a quoted string.
    for (const auto& [id, user] : users_)
        users.push_back({{"searchId", id},
                         {"commonKey", EncodeBase64(user.commonKey)},
                         {"authCount", user.authCount},
                         {"state", nlohmann::json::parse(user.state, nullptr, false)}});
    // Written beside and renamed, so that a stop in the middle never leaves half a file.
    const std::string temporary = stateFile_ + ".tmp";
    {
        // The enclosing block closes the stream, and so flushes it, before the file is renamed.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << nlohmann::json{{"nextId", nextId_}, {"users", std::move(users)}}.dump(1);
    }
    std::error_code error;
    std::filesystem::rename(temporary, stateFile_, error);
}

}  // namespace devserver
