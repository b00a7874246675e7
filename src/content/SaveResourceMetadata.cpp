#include "content/SaveResourceMetadata.h"

#include "content/DownloadedFile.h"
#include "content/MetadataJson.h"
#include "engine/Log.h"
#include "state/PlayerCaches.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <iterator>
#include <system_error>
#include <unordered_map>
#include <vector>

namespace {

struct Store {
    std::vector<MasterResource> contents;
    std::unordered_map<int32_t, MasterResource> idCache;
    SaveResourceMetadata::NameMap nameCache;
};

Store& Data() {
    static Store store;
    return store;
}

std::string NameKey(ResourceEnums type, std::string_view name) {
    std::string key = ResourceEnumsName(type);
    key += '/';
    key += name;
    return key;
}

std::string NameKey(const MasterResource& row) { return NameKey(row.Type(), row.Name()); }

void ResetCache() {
    Store& data = Data();
    data.idCache.clear();
    data.nameCache.clear();
    for (const MasterResource& row : data.contents) {
        if (row.Os() != SaveResourceMetadata::OsType) continue;
        // Ids are unique unless the stored text was edited; the first row keeps the id then.
        data.idCache.emplace(row.Id(), row);
        std::string key = NameKey(row);
        if (data.nameCache.contains(key)) {
            engine::Log(engine::LogLevel::Debug, "ERROR: isExist" + key);
            continue;
        }
        data.nameCache.emplace(std::move(key), row);
    }
}

/// A row in the list and the lookups, in memory.
bool RecordResourceRow(const MasterResource& row) {
    if (!DownloadedFile::IsValidHash(row.Hash())) {
        engine::Log(engine::LogLevel::Warning, "content file " + NameKey(row) + ": the hash is no cache file name");
        return false;
    }
    Store& data = Data();
    std::erase_if(data.contents, [&](const MasterResource& stored) {
        if (stored.Id() != row.Id()) return false;
        // The replaced row leaves the name lookup too, also when the new row is filed under another name.
        const auto named = data.nameCache.find(NameKey(stored));
        if (named != data.nameCache.end() && named->second.Id() == row.Id()) data.nameCache.erase(named);
        return true;
    });
    data.idCache.erase(row.Id());
    data.nameCache.erase(NameKey(row));
    data.contents.push_back(row);
    data.idCache.emplace(row.Id(), row);
    data.nameCache.emplace(NameKey(row), row);
    return true;
}

}  // namespace

void SaveResourceMetadata::Read() {
    Data().contents.clear();
    if (const std::string text = PlayerCaches::GetString(SAVE_KEY); !text.empty()) {
        if (auto rows = MetadataJson::ReadResources(text))
            Data().contents = std::move(*rows);
        else
            engine::Log(engine::LogLevel::Warning, rows.Error());
    }
    ResetCache();
}

void SaveResourceMetadata::Write() {
    PlayerCaches::SetString(SAVE_KEY, MetadataJson::Write(Data().contents));
    PlayerCaches::Save();
}

void SaveResourceMetadata::Clear() {
    Data().contents.clear();
    Data().idCache.clear();
    Data().nameCache.clear();
}

std::string SaveResourceMetadata::GetHashByNameAndType(const std::string& name, ResourceEnums type) {
    const auto row = Data().nameCache.find(NameKey(type, name));
    return row == Data().nameCache.end() ? std::string() : row->second.Hash();
}

std::string SaveResourceMetadata::GetLocalPathByResourcesPath(std::string_view path) {
    constexpr std::string_view downloadFolder = "Download/";
    std::string_view rest = path.substr(std::min(path.size(), downloadFolder.size()));
    const std::size_t slash = rest.find('/');
    if (slash == std::string_view::npos) return DownloadedFile::PathOf({});
    const std::string_view area = rest.substr(0, slash);
    rest.remove_prefix(slash + 1);
    const std::string_view name = rest.substr(0, rest.find('/'));
    return DownloadedFile::PathOf(GetHashByNameAndType(std::string(name), ParseResourceEnums(area)));
}

int32_t SaveResourceMetadata::GetVersionById(int32_t id) {
    const auto row = Data().idCache.find(id);
    return row == Data().idCache.end() ? 0 : row->second.Version();
}

int64_t SaveResourceMetadata::GetVersionSum() {
    int64_t sum = 0;
    for (const auto& [id, row] : Data().idCache) sum += row.Version();
    return sum;
}

std::vector<MasterResource> SaveResourceMetadata::GetOutdatedResources(const std::vector<MasterResource>& listed) {
    std::vector<MasterResource> outdated;
    std::copy_if(listed.begin(), listed.end(), std::back_inserter(outdated), [](const MasterResource& row) {
        return row.Os() == OsType && GetVersionById(row.Id()) != row.Version();
    });
    return outdated;
}

bool SaveResourceMetadata::WriteMetadata(const MasterResource& row) { return WriteMetadata(std::vector{row}) == 1; }

std::size_t SaveResourceMetadata::WriteMetadata(const std::vector<MasterResource>& rows) {
    std::size_t recorded = 0;
    for (const MasterResource& row : rows) recorded += RecordResourceRow(row) ? 1 : 0;
    if (recorded > 0) Write();
    return recorded;
}


void SaveResourceMetadata::RemoveBrokenFiles() {
    auto& contents = Data().contents;
    std::error_code ec;
    std::erase_if(contents, [&](const MasterResource& row) {
        return !std::filesystem::is_regular_file(DownloadedFile::PathOf(row.Hash()), ec);
    });
    std::erase_if(contents, [&](const MasterResource& row) {
        const std::string path = DownloadedFile::PathOf(row.Hash());
        const std::uintmax_t length = std::filesystem::file_size(path, ec);
        if (!ec && row.Size() >= 0 && length == static_cast<std::uintmax_t>(row.Size())) return false;
        std::filesystem::remove(path, ec);
        return true;
    });
    ResetCache();
    Write();
}

const SaveResourceMetadata::NameMap& SaveResourceMetadata::NameCache() { return Data().nameCache; }
