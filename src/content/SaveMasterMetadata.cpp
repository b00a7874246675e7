#include "content/SaveMasterMetadata.h"

#include "content/DownloadedFile.h"
#include "content/MetadataJson.h"
#include "engine/Log.h"
#include "sdk/accounts/Hmac.h"
#include "state/PlayerCaches.h"

#include <algorithm>
#include <iterator>
#include <system_error>
#include <unordered_map>

namespace {

std::vector<MasterMetadata>& Contents() {
    static std::vector<MasterMetadata> contents;
    return contents;
}

/// Table name to the row hash its archive's content hash was found equal to.
std::unordered_map<std::string, std::string>& Checked() {
    static std::unordered_map<std::string, std::string> checked;
    return checked;
}

const MasterMetadata* FindById(int32_t id) {
    const auto& contents = Contents();
    const auto row = std::find_if(contents.begin(), contents.end(), [id](const auto& r) { return r.Id() == id; });
    return row == contents.end() ? nullptr : &*row;
}

bool IsBroken(const MasterMetadata& row, const SaveMasterMetadata::ArchiveContentHash& contentHash) {
    const auto hash = contentHash(DownloadedFile::PathOf(row.Hash()), row.Name());
    if (!hash) {
        engine::Log(engine::LogLevel::Warning, "master table " + row.Name() + ": " + hash.Error());
        return true;
    }
    return Tessera::Hmac::ToHex(*hash) != row.Hash();
}

}  // namespace

void SaveMasterMetadata::Read() {
    Contents().clear();
    Checked().clear();
    const std::string text = PlayerCaches::GetString(SAVE_KEY);
    if (text.empty()) return;
    auto rows = MetadataJson::ReadMasters(text);
    if (!rows) {
        engine::Log(engine::LogLevel::Warning, rows.Error());
        return;
    }
    Contents() = std::move(*rows);
}

void SaveMasterMetadata::Write() {
    PlayerCaches::SetString(SAVE_KEY, MetadataJson::Write(Contents()));
    PlayerCaches::Save();
}

void SaveMasterMetadata::Clear() {
    Contents().clear();
    Checked().clear();
    Write();
}

std::string SaveMasterMetadata::GetHashByName(const std::string& name) {
    const auto& contents = Contents();
    const auto row = std::find_if(contents.begin(), contents.end(), [&](const auto& r) { return r.Name() == name; });
    return row == contents.end() ? std::string() : row->Hash();
}

int32_t SaveMasterMetadata::GetVersionById(int32_t id) {
    const MasterMetadata* row = FindById(id);
    return row ? row->Version() : 0;
}

int64_t SaveMasterMetadata::GetVersionSum(const std::vector<MasterMetadata>& listed) {
    int64_t sum = 0;
    for (const MasterMetadata& row : listed) sum += GetVersionById(row.Id());
    return sum;
}

std::vector<MasterMetadata> SaveMasterMetadata::GetOutdatedMetadata(const std::vector<MasterMetadata>& listed) {
    std::vector<MasterMetadata> outdated;
    std::copy_if(listed.begin(), listed.end(), std::back_inserter(outdated),
                 [](const MasterMetadata& row) { return GetVersionById(row.Id()) != row.Version(); });
    return outdated;
}

bool SaveMasterMetadata::WriteMetadata(const MasterMetadata& row) { return !WriteMetadata(std::vector{row}).empty(); }

std::vector<MasterMetadata> SaveMasterMetadata::WriteMetadata(const std::vector<MasterMetadata>& rows) {
    std::vector<MasterMetadata> recorded;
    for (const MasterMetadata& row : rows) {
        if (!DownloadedFile::IsValidHash(row.Hash())) {
            engine::Log(engine::LogLevel::Warning, "master table " + row.Name() + ": the hash is no cache file name");
            continue;
        }
        std::erase_if(Contents(), [&](const MasterMetadata& stored) { return stored.Name() == row.Name(); });
        Contents().push_back(row);
        recorded.push_back(row);
    }
    if (!recorded.empty()) Write();
    return recorded;
}

void SaveMasterMetadata::CleanBrokenFiles(const ArchiveContentHash& contentHash) {
    auto& contents = Contents();
    std::error_code ec;
    std::erase_if(contents, [&](const MasterMetadata& row) {
        return !std::filesystem::is_regular_file(DownloadedFile::PathOf(row.Hash()), ec);
    });
    std::erase_if(contents, [&](const MasterMetadata& row) {
        if (!IsBroken(row, contentHash)) {
            NoteChecked(row);
            return false;
        }
        Checked().erase(row.Name());
        std::filesystem::remove(DownloadedFile::PathOf(row.Hash()), ec);
        return true;
    });
    Write();
}

void SaveMasterMetadata::NoteChecked(const MasterMetadata& row) { Checked()[row.Name()] = row.Hash(); }

bool SaveMasterMetadata::IsChecked(const std::string& name) {
    const auto checked = Checked().find(name);
    return checked != Checked().end() && !checked->second.empty() && checked->second == GetHashByName(name);
}

void SaveMasterMetadata::Reset() {
    Contents().clear();
    Checked().clear();
}
