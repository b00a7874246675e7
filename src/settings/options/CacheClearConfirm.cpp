/*
 * Empties the cache folder and resets the state that goes with it, once the folder is known to lie
 * inside the persistent data folder. CacheClearExec asks IsDeletableCacheFolder first, then
 * dataDelete removes the tree from the bottom up, and the folder is made again before the stores
 * are reset. Filesystem failures come back as error codes, so one stubborn entry is logged and the
 * rest continues. dataDelete does not check the location itself, so a new caller has to make that
 * test beforehand.
 */
#include "settings/options/CacheClearConfirm.h"

#include "content/SaveMasterMetadata.h"
#include "content/SaveResourceMetadata.h"
#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "settings/options/CacheClearConfirmInputListener.h"
#include "settings/options/CacheClearResult.h"
#include "shell/ViewNodeLookup.h"
#include "state/GameConfig.h"
#include "state/PlayerCaches.h"

#include <algorithm>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

void LogFailure(const std::string& what, const fs::path& path, const std::error_code& error) {
    engine::Log(engine::LogLevel::Warning, "cache clear: " + what + " " + path.string() + ": " + error.message());
}

void RemoveOne(const fs::path& path) {
    std::error_code error;
    // remove returns false without an error for a path already gone, which counts as done.
    if (!fs::remove(path, error) && error) LogFailure("cannot delete", path, error);
}

}  // namespace

CacheClearConfirmNodeGroup::CacheClearConfirmNodeGroup(const engine::Object& root)
    : ButtonYes(FindNodeComponent<engine::Button>(root, "Ref_button_yes")),
      ButtonNo(FindNodeComponent<engine::Button>(root, "Ref_button_no")) {}

CacheClearConfirm* CacheClearConfirm::Create() {
    CacheClearConfirm* popup = CreateView<CacheClearConfirm>(BundlePath, TemplatePath);
    if (popup) popup->m_NodeGroup = CacheClearConfirmNodeGroup(popup->GetObject());
    return popup;
}

bool CacheClearConfirm::IsDeletableCacheFolder(const fs::path& cacheFolder, const fs::path& persistentDataFolder) {
    if (persistentDataFolder.empty() || cacheFolder.empty()) return false;
    std::error_code error;
    // weakly_canonical resolves links in the part that exists and normalizes the rest, so a cache
    // folder not yet made can still be judged and ".." is folded away before the comparison.
    const fs::path persistent = fs::weakly_canonical(persistentDataFolder, error);
    if (error || persistent == persistent.root_path() || !persistent.has_relative_path()) return false;
    const fs::path cache = fs::weakly_canonical(cacheFolder, error);
    if (error) return false;
    // Compared by components without empty trailing ones: "/p/data/" lies inside "/p", "/p" does not.
    std::vector<fs::path> outer, inner;
    for (const fs::path& part : persistent)
        if (!part.empty()) outer.push_back(part);
    for (const fs::path& part : cache)
        if (!part.empty()) inner.push_back(part);
    // The size test rules out the folder itself and keeps std::equal from reading past inner. With
    // "/p" as outer, "/p/data" has three parts against two and passes, while "/pq/data" fails at
    // the second part although its text starts with "/p".
    return inner.size() > outer.size() && std::equal(outer.begin(), outer.end(), inner.begin());
}

void CacheClearConfirm::dataDelete(const fs::path& path) {
    // Without a trailing separator, which would make a link to a folder count as that folder.
    const fs::path folder = path.has_filename() ? path : path.parent_path();
    std::error_code error;
    const fs::file_status status = fs::symlink_status(folder, error);
    if (error || !fs::exists(status)) return;
    if (!fs::is_directory(status)) {
        // A link (or a file) in the folder's place goes; what a link points to stays.
        RemoveOne(folder);
        return;
    }
    // Gathered first and deleted afterwards, because the standard leaves open whether a running
    // directory_iterator notices removals. If the listing breaks off, the entries found so far are
    // still deleted.
    std::vector<fs::path> files, folders;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        // symlink_status reports a link to a folder as a link, so it lands in files and is not
        // descended into.
        const fs::file_status entry = it->symlink_status(error);
        if (error) break;
        (fs::is_directory(entry) ? folders : files).push_back(it->path());
    }
    if (error) LogFailure("cannot list", folder, error);
    for (const fs::path& file : files) {
        std::error_code ignored;
        // permissions follows links by default, so links are skipped to leave the mode of their
        // targets alone.
        if (!fs::is_symlink(fs::symlink_status(file, ignored)))
            fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ignored);
        RemoveOne(file);
    }
    for (const fs::path& subfolder : folders) dataDelete(subfolder);
    // remove takes only an empty folder, so this fails and is logged when something inside was
    // left.
    RemoveOne(folder);
}

void CacheClearConfirm::CacheClearExec() {
    const fs::path cache = GameConfig::GameCachePath();
    if (!IsDeletableCacheFolder(cache, GameConfig::PersistentDataPath())) {
        // Nothing is cleared, the store included, whose file lies in that folder: the result says so.
        engine::Log(engine::LogLevel::Error, "cache clear: " + cache.string() +
                                                 " does not lie inside the persistent data folder \"" +
                                                 GameConfig::PersistentDataPath() + "\"; nothing is deleted");
        if (CacheClearResult* result = CacheClearResult::CreateRefused()) result->Appear();
        Disappear();
        return;
    }
    dataDelete(cache);
    // Also made when there was none, so that the store below has its folder to be written to.
    std::error_code error;
    // create_directories returns false without an error when the folder is still there, as after a
    // partial deletion.
    if (!fs::create_directories(cache, error) && error) LogFailure("cannot make again", cache, error);
    PlayerCaches::DeleteAll();
    SaveMasterMetadata::Clear();
    SaveResourceMetadata::Clear();
    if (SoundManager* sound = SoundManager::Instance()) sound->ApplyOptionSettings();
    if (CacheClearResult* result = CacheClearResult::Create()) result->Appear();
    Disappear();
}

std::optional<InputListenerClass> CacheClearConfirm::InputListenerType() const {
    return InputListenerClass::Of<CacheClearConfirmInputListener>();
}
