#pragma once
// The cache clear's confirmation: yes deletes everything the client keeps in its cache folder
// (downloads, the battle backup, the store with every option), so that the next login downloads
// everything again; no leaves it all.

#include "engine/Ref.h"
#include "shell/PopupBase.h"

#include <filesystem>

namespace engine {
class Button;
}

struct CacheClearConfirmNodeGroup {
    CacheClearConfirmNodeGroup() = default;
    explicit CacheClearConfirmNodeGroup(const engine::Object& root);

    engine::Ref<engine::Button> ButtonYes;  ///< "Ref_button_yes"
    engine::Ref<engine::Button> ButtonNo;   ///< "Ref_button_no"
};

/// Main thread only. No sound plays on its buttons.
class CacheClearConfirm final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_CacheClearConfirm";
    static constexpr const char* TemplatePath = "CacheClearConfirm.prefab";

    /// Under the popup root, not shown yet; nullptr (logged) when the template cannot be loaded.
    static CacheClearConfirm* Create();

    /// Deletes the cache folder (when there is one) and makes it again, empty, when
    /// IsDeletableCacheFolder allows it (else logged, nothing deleted or made); then empties the store, writes it with the empty master list, forgets
    /// the downloaded files, applies the sound options of the empty store, shows the result and
    /// disappears.
    void CacheClearExec();
    /// Deletes the folder with everything in it: files first (made writable), then subfolders, then
    /// the folder. A symbolic link is removed, never followed; what cannot be deleted is logged and
    /// the rest goes on. Nothing happens for a folder that does not exist.
    static void dataDelete(const std::filesystem::path& path);
    /// Whether the cache folder, its links resolved, lies strictly inside the persistent data folder,
    /// which must be neither empty nor a root.
    static bool IsDeletableCacheFolder(const std::filesystem::path& cacheFolder,
                                       const std::filesystem::path& persistentDataFolder);

    const CacheClearConfirmNodeGroup& NodeGroup() const { return m_NodeGroup; }
    std::optional<InputListenerClass> InputListenerType() const override;

private:
    CacheClearConfirmNodeGroup m_NodeGroup;
};
