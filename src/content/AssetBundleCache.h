#pragma once
// The content bundle cache: where each bundle's bytes come from, the loaded bundles by content path,
// the loaded assets by asset key, the borrowers that keep bundles loaded, and the resident bundles.

#include "content/AssetBundleBorrowerInfo.h"
#include "engine/Object.h"
#include "engine/Result.h"
#include "engine/Routine.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Asset;
class Bundle;
struct BundleOptions;
class BuiltinResources;
class Font;
class Image;
class Material;
class Sprite;
class TextAsset;
class ViewTemplate;
}  // namespace engine

/// Which rule chooses the material of a 256 x 256 thumbnail (the kind of master row it shows).
enum class ThumSource { Character, ElementStone, Equipment, Item, Material, ResourceId };

/// Static service, main thread only. Content paths name bundles ("Download/UiScene/Pack_Common");
/// asset paths name assets inside them ("Download/UiScene/Pack_Common/Formation/1_2_3.png").
/// Typed operations exist for engine::Sprite, Material, Font, TextAsset, ViewTemplate and, for any
/// other kind, engine::Asset.
class AssetBundleCache {
public:
    static constexpr std::string_view AssetKeyPrefix = "assets/resources/";
    static constexpr std::string_view LoadFailed = "AssetBundle Load Failed: ";
    static constexpr std::array<std::string_view, 5> ResidentPaths = {
        "Download/Other/Pack_Font", "Download/Other/Pack_Material", "Download/UiScene/Pack_Common",
        "Download/Other/Pack_ActionScript", "Download/Other/Pack_TvParticle"};
    using Selection = std::function<std::vector<std::string>(const std::vector<std::string>&)>;

    /// Where the downloaded file of a content file path ("Download/Se/common.acb.bytes") lies while
    /// downloaded files may be read; empty when the built-in copy serves. The hash becomes a file name,
    /// so only a well-formed one directly in the cache folder counts.
    static std::string DownloadedFileOf(const std::string& filePath);
    /// The built-in resources whose "BuildInAndroid" folder holds the built-in copies; none: no copies.
    static void UseBuiltinResources(std::shared_ptr<engine::BuiltinResources> builtins);
    static std::shared_ptr<engine::BuiltinResources> Builtins();
    /// Called for every object with an animator in a new instance (the time-scale companion).
    static void UseAnimatorCompanion(std::function<void(engine::Object&)> addCompanion);
    /// Tests only: forgets bundles, borrows, cached assets, the primitive sprite and both settings.
    static void Reset();
    /// Logs "not fonund" and the name, once per name until Reset: a picture left out draws as a plain
    /// white rectangle, which must not go unsaid.
    static void LogMissingPicture(const std::string& name);

    // Bundles. Failures carry "AssetBundle Load Failed: " and the path; the map is left unchanged.
    static engine::Result<void> LoadAssetBundle(const std::string& path);
    /// The same load, one step per frame, with the downloaded file read on a worker thread. A
    /// failure is logged and, when outcome is given, written there (it must outlive the routine).
    static engine::Routine LoadAssetBundleAsync(std::string path, engine::Result<void>* outcome = nullptr);
    /// Keeps the assets already loaded from it; borrow records stay.
    static void UnloadAssetBundle(const std::string& path);
    static engine::Result<void> ReloadAssetBundle(const std::string& path);
    /// Drops the bundle's keys from the asset cache, then unloads it.
    static void RemoveAssetBunde(const std::string& path);
    static bool IsLoaded(const std::string& path);
    /// The asset keys of the loaded bundle in its order; none when it is not loaded.
    static std::optional<std::vector<std::string>> GetBundleInNameArray(const std::string& path);
    static std::optional<std::vector<std::string>> GetAllAssetNamesInAssetBundle(const std::string& path);
    /// The first loaded bundle, in load order, whose path the key lies under; nullptr when none.
    static std::shared_ptr<engine::Bundle> GetAssetBundleCacheByAssetName(std::string_view key);

    // Borrowing. A bundle stays loaded while any record carries its path.
    static engine::Result<void> LendAssetBundle(const std::string& path, const IAssetBundleBorrowable& borrower);
    /// nullptr is the residents' borrower. A borrower and a path form one record at most.
    static void RegisterBorrower(const std::string& path, const IAssetBundleBorrowable* borrower);
    static void CollectAssetBundle(const IAssetBundleBorrowable& borrower);
    static const std::vector<AssetBundleBorrowerInfo>& BorrowerList();
    /// Reloads every resident; one that fails is logged and the others still load. The first failure.
    static engine::Result<void> LoadResidents();
    /// Reads and opens, each on a worker thread, the residents not loaded yet, so that their first load
    /// only enters them; a read whose source file is no longer the one to read is dropped there.
    static void ReadResidentsAhead();
    /// A 1 x 1 sprite made by the first LoadResidents; its users tint it.
    static const std::shared_ptr<engine::Sprite>& PrimitiveSprite();

    // Asset keys and typed loads.
    /// "assets/resources/" and the lower-case path.
    static std::string GetAssetNameByAssetPath(std::string_view path);
    template <typename T> static std::string GetExtension();
    template <typename T> static void LoadAsset(std::string_view path) { LoadAssetByName<T>(GetAssetNameByAssetPath(path)); }
    /// Caches the asset with its sub-assets of type T unless the key is cached; logs
    /// "AssetBundle Not Loaded: " and the key when no loaded bundle holds it.
    template <typename T> static void LoadAssetByName(const std::string& key);
    static bool IsCached(const std::string& key);

    // Typed getters: none when the asset cannot be had, or is cached as another type. None loads a bundle.
    static std::shared_ptr<engine::Sprite> GetSprite(std::string_view path);
    /// Every sprite of the picture; empty for none.
    static std::vector<std::shared_ptr<engine::Sprite>> GetAtlas(std::string_view path);
    static std::shared_ptr<engine::Material> GetMaterial(std::string_view path);
    static std::shared_ptr<engine::Font> GetFont(std::string_view path);
    static std::shared_ptr<engine::TextAsset> GetTextAsset(std::string_view path);
    static std::shared_ptr<engine::ViewTemplate> GetTemplate(std::string_view path);

    /// A new instance of the template under parent (the current runtime's root when nullptr), adjusted
    /// by CustomizeInstanceForAspectRatio; nullptr when there is no template.
    static engine::Object* GetInstantiatedTemplate(std::string_view path, engine::Object* parent = nullptr);
    static engine::Object& CustomizeInstanceForAspectRatio(engine::Object& instance);
    /// A text of the bundle; a bundle that was not loaded is loaded for the read and unloaded again.
    static std::optional<std::string> GetScenarioText(const std::string& bundlePath, const std::string& textPath);
    static void ClearAssetCache();

    /// The template's view T (added when missing), lent the bundle; nullptr when the bundle or template fails.
    template <typename T>
    static T* CreateView(const std::string& bundlePath, const std::string& templatePath, engine::Object* parent = nullptr);

    // Asynchronous asset loads, one step per frame; their callers step them.
    template <typename T> static engine::Routine LoadAssetAsync(std::string_view path);
    /// Ends silently when the key is cached or no loaded bundle holds it.
    template <typename T> static engine::Routine LoadAssetByNameAsync(std::string key);
    /// Loads the bundle, then the keys with T's extension that the selection returns.
    template <typename T> static engine::Routine LoadSelectedAssetsInAssetBundleAsync(std::string path, Selection selection);
    /// The keys under the bundle's key, "/" and one of the paths, each once, in the bundle's order.
    template <typename T>
    static engine::Routine LoadSelectedAssetsInAssetBundleAsync(std::string path, std::vector<std::string> paths);
    template <typename T> static engine::Routine LoadAllAssetsInAssetBundleAsync(std::string path);
    /// Loads the bundles, then decodes every view template they hold (with the pictures they name) on
    /// worker threads side by side; a bundle that fails to load is logged and left out.
    static engine::Routine DecodeTemplatesAsync(std::vector<std::string> paths);

    // Pictures by resource id ("c10001", "el00003"). Each operation with a borrower lends it the bundle
    // it reads; a bundle that cannot be lent is logged and gives none.
    static std::string GetAssetBundlePathByResourceId(std::string_view resourceId);
    static std::shared_ptr<engine::Sprite> GetThumSprite(const std::string& resourceId, int width, int height,
                                                         const IAssetBundleBorrowable& borrower);
    static std::shared_ptr<engine::Sprite> GetThumSpriteAlpha(const std::string& resourceId, int width, int height,
                                                              const IAssetBundleBorrowable& borrower);
    static std::shared_ptr<engine::Sprite> GetThumSprite512x512(const std::string& resourceId, const IAssetBundleBorrowable& borrower);
    static std::shared_ptr<engine::Sprite> GetThumSprite512x512Alpha(const std::string& resourceId, const IAssetBundleBorrowable& borrower);
    static std::shared_ptr<engine::Sprite> GetThumSprite1024x1024(const std::string& resourceId, const IAssetBundleBorrowable& borrower);
    static std::shared_ptr<engine::Sprite> GetThumSprite1024x1024Alpha(const std::string& resourceId, const IAssetBundleBorrowable& borrower);
    /// From the shared thumbnail set; no bundle is lent.
    static std::shared_ptr<engine::Sprite> GetThumSprite256x256(const std::string& resourceId);
    static std::shared_ptr<engine::Sprite> GetThumSprite256x256Alpha(const std::string& resourceId);
    static std::shared_ptr<engine::Sprite> GetStandingSprite(const std::string& resourceId, const IAssetBundleBorrowable& borrower);
    static std::shared_ptr<engine::Sprite> GetStandingSpriteAlpha(const std::string& resourceId, const IAssetBundleBorrowable& borrower);
    static std::shared_ptr<engine::Sprite> GetFaceIcon(const std::string& resourceId, const IAssetBundleBorrowable& borrower);
    static std::shared_ptr<engine::Sprite> GetEventListItem(int32_t eventPeriodId, int width, int height,
                                                            const IAssetBundleBorrowable& borrower);
    static std::shared_ptr<engine::Sprite> GetEventListItem422x124(int32_t eventPeriodId, const IAssetBundleBorrowable& borrower);
    static engine::Object* GetEventBoard(int32_t eventPeriodId, const IAssetBundleBorrowable& borrower);
    /// The icon of a formation pattern's three cells, in any order.
    static std::shared_ptr<engine::Sprite> GetFormationIcon(int32_t pattern1, int32_t pattern2, int32_t pattern3);

    /// Gives the image a copy of the default alpha material when its material lacks "_AlphaTex".
    static void CheckMaterial(engine::Image& image);
    static void SetStanding(engine::Image& image, const std::string& resourceId, const IAssetBundleBorrowable& borrower);
    /// Decodes SetStanding's pictures of the resource id on worker threads, one step per frame, so that
    /// a later SetStanding finds them decoded; the bundle is loaded for it and, unless it was loaded or
    /// has been lent meanwhile, unloaded again (the pictures stay cached).
    static engine::Routine PreloadStanding(std::string resourceId);
    /// As PreloadStanding, for SetThumSprite1024x1024's pictures of a character row's resource id.
    static engine::Routine PreloadThumSprite1024x1024(std::string resourceId);
    /// resourceId: an equipment row's.
    static void SetThumSprite512x512(engine::Image& image, const std::string& resourceId, const IAssetBundleBorrowable& borrower);
    /// resourceId: a character row's.
    static void SetThumSprite1024x1024(engine::Image& image, const std::string& resourceId, const IAssetBundleBorrowable& borrower);
    static void SetBustUp(engine::Image& image, int32_t elementStoneId, const IAssetBundleBorrowable& borrower);
    /// As PreloadStanding, for SetBustUp's pictures of an element stone row.
    static engine::Routine PreloadBustUp(int32_t elementStoneId);
    static void SetThumSprite256x256(engine::Image& image, ThumSource source, const std::string& resourceId);
    static void SetThumSprite256x256(engine::Image& image, const std::string& resourceId) {
        SetThumSprite256x256(image, ThumSource::ResourceId, resourceId);
    }

private:
    /// The bundle at path and the entry name the key stands for; nullptr when no loaded bundle holds it.
    static std::shared_ptr<engine::Bundle> BundleOfKey(const std::string& key, std::string& entry);
    static void CacheAssets(const std::string& key, std::vector<std::shared_ptr<engine::Asset>> assets);
    static std::string BuiltinCopyName(const std::string& path);
    /// Opens the bytes and enters the bundle unless the path came into the map meanwhile; source is the
    /// downloaded file they were read from, empty for the built-in copy.
    static engine::Result<void> Enter(const std::string& path, std::string bytes, std::string source);
    static engine::Result<void> Enter(const std::string& path, engine::Result<std::shared_ptr<engine::Bundle>> opened,
                                      std::string source);
    static engine::BundleOptions Options();
    /// The bundle read ahead for the path from source; nullptr when there is none or the read failed.
    static std::shared_ptr<engine::Bundle> TakeReadAhead(const std::string& path, const std::string& source);
    static engine::Failure LoadFailure(const std::string& path);
    /// The load or lend, with a failure logged.
    static bool LoadLogged(const std::string& path);
    static bool LendLogged(const std::string& path, const IAssetBundleBorrowable& borrower);
    /// The sprite at bundle + inside, once the bundle is lent to the borrower.
    static std::shared_ptr<engine::Sprite> LentSprite(const std::string& bundle, const IAssetBundleBorrowable& borrower,
                                                      const std::string& inside);
};

template <typename T>
T* AssetBundleCache::CreateView(const std::string& bundlePath, const std::string& templatePath, engine::Object* parent) {
    if (!LoadLogged(bundlePath)) return nullptr;
    engine::Object* root = GetInstantiatedTemplate(bundlePath + "/" + templatePath, parent);
    if (!root) return nullptr;
    T* view = root->GetComponent<T>();
    if (!view) view = &root->AddComponent<T>();
    RegisterBorrower(bundlePath, view);
    return view;
}
