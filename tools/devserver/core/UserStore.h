#pragma once
// The registered users, by search id; kept in a JSON state file when one is given.

#include "engine/Result.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

struct UserRecord {
    std::string searchId;
    std::vector<std::uint8_t> commonKey;
    std::int32_t authCount = 0;  ///< the last login's count; a login must send a greater one
    std::string state = "{}";    ///< JSON object: the profile and possessions the server keeps for the user
};

class UserStore {
public:
    /// An empty store that is never written.
    UserStore() = default;
    /// Reads `stateFile` when it exists; every change is written back to it.
    static engine::Result<UserStore> Open(std::string stateFile);

    /// A new user with a fresh search id and the given state.
    const UserRecord& Add(std::vector<std::uint8_t> commonKey, std::string state = "{}");
    std::optional<UserRecord> Find(const std::string& searchId) const;
    /// The first user, in search-id order, for whom the test holds.
    std::optional<UserRecord> FindIf(const std::function<bool(const UserRecord&)>& test) const;
    void Update(const UserRecord& user);
    std::size_t Count() const { return users_.size(); }

private:
    void Save() const;

    std::string stateFile_;
    std::map<std::string, UserRecord> users_;
    std::int64_t nextId_ = 100000001;
};

}  // namespace devserver
