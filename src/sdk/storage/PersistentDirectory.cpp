/*
 * Resolves the application's persistent directory and creates it, with an optional subfolder, on
 * each request. The root comes from the application cache when it is known there; otherwise the
 * main thread asks the installed query and the answer is cached. A query installed later is
 * therefore not consulted while that cached entry remains.
 */
#include "sdk/storage/PersistentDirectory.h"

#include "sdk/storage/ApplicationCache.h"
#include "sdk/storage/MainThreadSend.h"

#include <cctype>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace Tessera {

namespace {

constexpr const char* PersistentDirectoryPathKey = "Tessera.Android.PersistentDirectoryPath";

std::mutex& QueryLock() {
    static std::mutex lock;
    return lock;
}

PersistentDirectory::Query& InstalledQuery() {
    static PersistentDirectory::Query query;
    return query;
}

std::string AskRoot() {
    PersistentDirectory::Query query;
    {
        std::lock_guard lock(QueryLock());
        // Copied under the lock and called outside it, so a slow query does not block Install.
        query = InstalledQuery();
    }
    if (query) return query();
    return (std::filesystem::current_path() / "files").string();
}

std::string Root() {
    const auto cache = ApplicationCache::Require();
    if (auto known = cache->Get<std::string>(PersistentDirectoryPathKey); !known.empty()) return known;
    std::string root;
    // Capturing root by reference relies on Run returning only after the action has finished or
    // been skipped.
    MainThreadSend::Run([&root] { root = AskRoot(); });
    // Nothing ran (the dispatcher shuts down): never fall back to the file system's root.
    if (root.empty()) throw std::runtime_error("persistent directory path is not available");
    cache->Set(PersistentDirectoryPathKey, root);
    return root;
}

// Strips slashes and blanks from both ends but keeps inner ones: " /a/b/ " becomes "a/b", and "/"
// becomes empty, which leaves the root path unchanged.
std::string Trimmed(const std::string& suffix) {
    const auto trimmed = [](char c) { return c == '/' || std::isspace(static_cast<unsigned char>(c)); };
    std::size_t begin = 0, end = suffix.size();
    while (begin < end && trimmed(suffix[begin])) ++begin;
    while (end > begin && trimmed(suffix[end - 1])) --end;
    return suffix.substr(begin, end - begin);
}

}  // namespace

void PersistentDirectory::Install(Query query) {
    std::lock_guard lock(QueryLock());
    InstalledQuery() = std::move(query);
}

std::string PersistentDirectory::GetPersistentDirectoryPath(const std::string& suffix) {
    std::string path = Root();
    if (const std::string trimmed = Trimmed(suffix); !trimmed.empty()) path += "/" + trimmed;
    std::filesystem::create_directories(path);
    return path;
}

}  // namespace Tessera
