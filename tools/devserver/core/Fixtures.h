#pragma once
// The answers the server gives from files: payloads per API path, web pages, the terms version, the
// state a new user starts with and the ids and versions of the master tables.

#include "engine/Result.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace devserver {

struct MasterTableVersion {
    std::int32_t id = 0;
    std::int32_t version = 1;
};

class Fixtures {
public:
    /// No fixtures: every path but the handshake is refused, a new user starts empty.
    Fixtures() = default;
    /// Reads the folder:
    /// - "server.json": {"termVersion": text, "continueGemPrice": integer,
    ///   "masterTables": [{"name", "id", "version"}, ...]}
    /// - "starter.json": {"UserMaster": {...}, "UserData": {...}}, the state of a new user
    /// - "api/<path>.json": the payload `d` of that path, one JSON object
    /// - "pages/<path>.html": a web page under the API host
    /// Every file is optional; one that is not what it should be fails the whole load.
    static engine::Result<Fixtures> Load(const std::filesystem::path& folder);

    /// The payload of an API path ("quest/resume") as JSON object text.
    std::optional<std::string> Payload(std::string_view path) const;
    std::optional<std::string> Page(std::string_view path) const;
    /// "X-TERM-VERSION" of "other/term"; empty when not set.
    const std::string& TermVersion() const { return termVersion_; }
    void SetTermVersion(std::string version) { termVersion_ = std::move(version); }
    /// The gems a continue costs; 0 when not set.
    std::int32_t ContinueGemPrice() const { return continueGemPrice_; }
    /// JSON object text with "UserMaster" and "UserData".
    const std::string& StarterState() const { return starterState_; }
    /// The listed id and version of a master table.
    std::optional<MasterTableVersion> MasterTable(const std::string& name) const;
    std::int32_t HighestMasterTableId() const;

private:
    std::map<std::string, std::string, std::less<>> payloads_;
    std::map<std::string, std::string, std::less<>> pages_;
    std::map<std::string, MasterTableVersion> masterTables_;
    std::string termVersion_;
    std::int32_t continueGemPrice_ = 0;
    std::string starterState_ = R"({"UserMaster":{},"UserData":{}})";
};

}  // namespace devserver
