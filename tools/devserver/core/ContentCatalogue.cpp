/*
 * Finds content by walking the folders anew and keeping what one walk saw: paths by hash, file
 * details by path, and the archives that indexes name. Both listings walk first, while a lookup by
 * hash walks only when the last walk does not know the hash. Bytes handed over through Serve live
 * in a map of their own that no walk touches. One mutex guards all of this, and the walk itself
 * expects its caller to hold it.
 */
#include "devserver/core/ContentCatalogue.h"

#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <set>

namespace devserver {
namespace {

namespace fs = std::filesystem;

struct HashedFile {
    std::uintmax_t size = 0;
    fs::file_time_type written;
    std::string hash;
    std::string path;  // below its folder
};

// Parsing without exceptions turns an unreadable or broken index into a value that is no array, so
// it yields no entries. An entry that lacks a field or holds the wrong type is dropped alone; the
// others still count.
std::vector<MasterArchiveEntry> ReadIndex(const fs::path& index) {
    std::ifstream in(index, std::ios::binary);
    const auto json = nlohmann::json::parse(in, nullptr, false);
    std::vector<MasterArchiveEntry> entries;
    if (!json.is_array()) return entries;
    for (const auto& entry : json) {
        if (!entry.is_object() || !entry.value("name", nlohmann::json()).is_string() ||
            !entry.value("hash", nlohmann::json()).is_string() ||
            !entry.value("size", nlohmann::json()).is_number_integer())
            continue;
        entries.push_back({entry["name"].get<std::string>(), entry["hash"].get<std::string>(),
                           entry["size"].get<std::int64_t>()});
    }
    return entries;
}

}  // namespace

struct ContentCatalogue::Impl {
    std::vector<fs::path> folders;
    std::mutex mutex;
    std::map<fs::path, HashedFile> hashed;  // kept between scans: a file is hashed again only when it changed
    std::map<std::string, fs::path, std::less<>> byHash;
    std::map<std::string, std::string, std::less<>> served;  // made by the server, by hash
    std::vector<MasterArchiveEntry> archives;
    std::set<fs::path> archiveFiles;  // the files the indexes list

    // Rebuilds the lookups from the folders; call it with the mutex held, as it clears them before
    // filling them.
    void Scan() {
        byHash.clear();
        archives.clear();
        archiveFiles.clear();
        std::map<fs::path, HashedFile> seen;
        for (const fs::path& folder : folders) {
            std::error_code error;
            const fs::recursive_directory_iterator end;
            // The error-code overloads keep a missing folder or a failed step from throwing: the
            // walk of that folder ends and the next folder follows.
            for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != end; it.increment(error)) {
                // A file that vanishes while it is looked at is skipped; only the walk's own error ends it.
                std::error_code fileError;
                if (!it->is_regular_file(fileError)) continue;
                const fs::path& file = it->path();
                if (file.filename() == "index.json") {
                    for (auto& entry : ReadIndex(file)) {
                        const fs::path archive = file.parent_path() / entry.hash;
                        if (!fs::is_regular_file(archive, fileError)) continue;
                        // Assigned, not emplaced, so that a listed archive takes the hash whether
                        // the walk meets the index or an ordinary file with that hash first.
                        byHash[entry.hash] = archive;
                        archiveFiles.insert(archive);
                        archives.push_back(std::move(entry));
                    }
                    continue;
                }
                HashedFile current{it->file_size(fileError), it->last_write_time(fileError), {},
                                   file.lexically_relative(folder).generic_string()};
                const auto known = hashed.find(file);
                // Size and write time must both match before the old hash is reused; this spares
                // reading every file on each walk.
                const bool unchanged = known != hashed.end() && known->second.size == current.size &&
                                       known->second.written == current.written;
                current.hash = unchanged ? known->second.hash : FileHash(file);
                // No hash means the file could not be read. Left out of `seen`, it is tried afresh
                // on the next walk.
                if (current.hash.empty()) continue;
                // Of several ordinary files with equal content, the first one met keeps the hash.
                byHash.emplace(current.hash, file);
                seen[file] = std::move(current);
            }
        }
        // Replacing the whole cache also forgets files that have vanished.
        hashed = std::move(seen);
        std::sort(archives.begin(), archives.end(),
                  [](const MasterArchiveEntry& a, const MasterArchiveEntry& b) { return a.name < b.name; });
    }
};

ContentCatalogue::ContentCatalogue(std::vector<fs::path> folders) : impl_(std::make_unique<Impl>()) {
    impl_->folders = std::move(folders);
}
// Defaulted here, where Impl is complete, because the unique_ptr must be able to delete it. A
// moved-from catalogue has no Impl and must not be called until it is assigned again.
ContentCatalogue::ContentCatalogue(ContentCatalogue&&) noexcept = default;
ContentCatalogue& ContentCatalogue::operator=(ContentCatalogue&&) noexcept = default;
ContentCatalogue::~ContentCatalogue() = default;

std::vector<MasterArchiveEntry> ContentCatalogue::MasterArchives() {
    std::lock_guard lock(impl_->mutex);
    impl_->Scan();
    return impl_->archives;
}

std::vector<ContentFile> ContentCatalogue::ContentFiles() {
    std::lock_guard lock(impl_->mutex);
    impl_->Scan();
    std::vector<ContentFile> files;
    for (const auto& [file, hashed] : impl_->hashed) {
        // An archive an index lists is served as a master table, not as content.
        if (impl_->archiveFiles.contains(file)) continue;
        files.push_back({hashed.path, hashed.hash, static_cast<std::int64_t>(hashed.size)});
    }
    std::sort(files.begin(), files.end(), [](const ContentFile& a, const ContentFile& b) { return a.path < b.path; });
    return files;
}

void ContentCatalogue::Serve(std::string hash, std::string bytes) {
    std::lock_guard lock(impl_->mutex);
    impl_->served.insert_or_assign(std::move(hash), std::move(bytes));
}

std::optional<std::string> ContentCatalogue::Read(std::string_view hash) {
    {
        // The lock ends with this block because Find takes the same mutex, which is not recursive;
        // holding it across that call would deadlock.
        std::lock_guard lock(impl_->mutex);
        if (const auto made = impl_->served.find(hash); made != impl_->served.end()) return made->second;
    }
    const auto file = Find(hash);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::optional<fs::path> ContentCatalogue::Find(std::string_view hash) {
    std::lock_guard lock(impl_->mutex);
    auto found = impl_->byHash.find(hash);
    if (found == impl_->byHash.end()) {
        // A miss may be a file that appeared since the last walk, so one more walk decides.
        impl_->Scan();
        found = impl_->byHash.find(hash);
        if (found == impl_->byHash.end()) return std::nullopt;
    }
    return found->second;
}

std::string ContentCatalogue::FileHash(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    EVP_DigestInit_ex(context, EVP_sha256(), nullptr);
    char buffer[16384];
    // The last read usually comes up short and fails, yet its bytes count: 40000 bytes arrive as
    // 16384, 16384 and 7232, and the next read brings 0 and ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
        EVP_DigestUpdate(context, buffer, static_cast<std::size_t>(in.gcount()));
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(context, digest, &length);
    EVP_MD_CTX_free(context);
    static constexpr char hex[] = "0123456789abcdef";
    std::string text;
    // High half first, two digits a byte: 0xaf gives "a" (10), then "f" (15).
    for (unsigned int i = 0; i < length; ++i) {
        text.push_back(hex[digest[i] >> 4]);
        text.push_back(hex[digest[i] & 15]);
    }
    return text;
}

}  // namespace devserver
