// The picture operations of AssetBundleCache: bundle and asset paths of resource ids, events and
// formations, and the setters that put pictures with their alpha masks on images.

#include "content/AssetBundleCache.h"

#include "content/OwnMaterial.h"
#include "content/PicturePreloads.h"
#include "content/Thum256x256TextureResource.h"
#include "engine/Asset.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/RectTransform.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace {

// Turns resource ids, event numbers and formation cells into bundle and asset paths, fetches the
// pictures and puts them on images with their alpha masks. Most getters with a borrower go through
// LentSprite, which lends the bundle before the lookup; the 256 x 256 ones ask the shared
// thumbnail set instead. The setters see to a material that has "_AlphaTex" before they write the
// mask into it. The preloads must name the same paths as the matching setters, or they decode
// pictures that no setter asks for.
struct AreaPrefix {
    std::string_view prefix;
    std::string_view area;
};

// The first matching prefix wins, so a prefix that begins another one would have to stand after
// it; none of these does. "c10001" gives "Download/Character/Pack_c10001".
constexpr AreaPrefix ResourceAreas[] = {
    {"c", "Character"}, {"el", "ElementStone"}, {"eq", "Equipment"}, {"i", "Item"}, {"ma", "Material"}};
constexpr const char* BustUpPicture = "/Image/thum_bustup.png";
constexpr const char* BustUpAlpha = "/Image/thum_bustup_alpha.png";

// The number is padded to five digits: 3 gives "Download/ElementStone/Pack_el00003", the same
// bundle that the resource id "el00003" leads to. Longer numbers are kept whole.
std::string BustUpBundle(int32_t elementStoneId) { return fmt::format("Download/ElementStone/Pack_el{:05d}", elementStoneId); }

// Differs from ResourceAreas: "npc" ids are known here, while item and material ids are not and
// count as unexpected.
constexpr AreaPrefix StandingAreas[] = {{"c", "Character"}, {"el", "ElementStone"}, {"eq", "Equipment"}, {"npc", "Npc"}};
constexpr std::string_view AlphaTex = "_AlphaTex";

/// "Download/" + area + "/Pack_" + id; an id of no area logs and keeps the area empty.
template <std::size_t N>
std::string BundlePath(const AreaPrefix (&areas)[N], std::string_view resourceId) {
    // Only the start of the id is compared, with letter case; what follows the prefix is not
    // checked.
    const auto found = std::find_if(std::begin(areas), std::end(areas),
                                    [&](const AreaPrefix& area) { return resourceId.starts_with(area.prefix); });
    // Stays empty for an unknown id, so "x1" logs and still returns "Download//Pack_x1".
    std::string_view area;
    if (found == std::end(areas)) engine::Log(engine::LogLevel::Error, "Unexpected Resouce ID: " + std::string(resourceId));
    else area = found->area;
    return fmt::format("Download/{}/Pack_{}", area, resourceId);
}

std::string EventBundlePath(int32_t eventPeriodId) { return fmt::format("Download/Event/Pack_ev{:05d}", eventPeriodId); }

// Leaves the extension off, because callers append ".png" for the picture or "_alpha.png" for its
// mask.
std::string ThumName(int width, int height) { return fmt::format("/Image/thum_{}x{}", width, height); }

/// The mask's texture into "_AlphaTex" of the image's own material copy.
void SetAlphaTexture(engine::Image& image, const std::shared_ptr<engine::Sprite>& alpha) {
    // A getter that found no mask passes null; the material then stays as it is.
    if (!alpha) return;
    // Writing to a material that several images share would change the mask of them all, hence the
    // own copy. When none can be had, the mask is left out.
    if (engine::Material* own = OwnMaterial::ForWrite(image, AlphaTex)) own->SetTexture(AlphaTex, alpha->texture);
}

void SetSpriteWithAlpha(engine::Image& image, std::shared_ptr<engine::Sprite> sprite, const std::shared_ptr<engine::Sprite>& alpha,
                        const std::string& name) {
    // The sprite is tested here because it is moved into the image below. A null one is still set,
    // so the image does not go on showing its former picture.
    if (!sprite) AssetBundleCache::LogMissingPicture(name);
    // Has to come before the mask is written, so that the material has an "_AlphaTex" to receive
    // it.
    AssetBundleCache::CheckMaterial(image);
    image.SetSprite(std::move(sprite));
    SetAlphaTexture(image, alpha);
}

}  // namespace

std::string AssetBundleCache::GetAssetBundlePathByResourceId(std::string_view resourceId) {
    return BundlePath(ResourceAreas, resourceId);
}

std::shared_ptr<engine::Sprite> AssetBundleCache::GetThumSprite(const std::string& resourceId, int width, int height,
                                                                const IAssetBundleBorrowable& borrower) {
    // For "c10001" at 512 x 512 this reads "/Image/thum_512x512.png" in
    // "Download/Character/Pack_c10001".
    return LentSprite(GetAssetBundlePathByResourceId(resourceId), borrower, ThumName(width, height) + ".png");
}

std::shared_ptr<engine::Sprite> AssetBundleCache::GetThumSpriteAlpha(const std::string& resourceId, int width, int height,
                                                                     const IAssetBundleBorrowable& borrower) {
    return LentSprite(GetAssetBundlePathByResourceId(resourceId), borrower, ThumName(width, height) + "_alpha.png");
}

std::shared_ptr<engine::Sprite> AssetBundleCache::GetThumSprite512x512(const std::string& resourceId,
                                                                       const IAssetBundleBorrowable& borrower) {
    return GetThumSprite(resourceId, 512, 512, borrower);
}

std::shared_ptr<engine::Sprite> AssetBundleCache::GetThumSprite512x512Alpha(const std::string& resourceId,
                                                                            const IAssetBundleBorrowable& borrower) {
    return GetThumSpriteAlpha(resourceId, 512, 512, borrower);
}

std::shared_ptr<engine::Sprite> AssetBundleCache::GetThumSprite1024x1024(const std::string& resourceId,
                                                                         const IAssetBundleBorrowable& borrower) {
    return GetThumSprite(resourceId, 1024, 1024, borrower);
}

std::shared_ptr<engine::Sprite> AssetBundleCache::GetThumSprite1024x1024Alpha(const std::string& resourceId,
                                                                              const IAssetBundleBorrowable& borrower) {
    return GetThumSpriteAlpha(resourceId, 1024, 1024, borrower);
}

std::shared_ptr<engine::Sprite> AssetBundleCache::GetThumSprite256x256(const std::string& resourceId) {
    // Without a set there is no picture, and nothing is logged here; SetThumSprite256x256 does its
    // own logging.
    const auto* set = Thum256x256TextureResource::Instance();
    return set ? set->getSprite(resourceId) : nullptr;
}

std::shared_ptr<engine::Sprite> AssetBundleCache::GetThumSprite256x256Alpha(const std::string& resourceId) {
    const auto* set = Thum256x256TextureResource::Instance();
    return set ? set->getSpriteAlpha(resourceId) : nullptr;
}

std::shared_ptr<engine::Sprite> AssetBundleCache::GetStandingSprite(const std::string& resourceId,
                                                                    const IAssetBundleBorrowable& borrower) {
    return LentSprite(BundlePath(StandingAreas, resourceId), borrower, "/Image/standing.png");
}

std::shared_ptr<engine::Sprite> AssetBundleCache::GetStandingSpriteAlpha(const std::string& resourceId,
                                                                         const IAssetBundleBorrowable& borrower) {
    return LentSprite(BundlePath(StandingAreas, resourceId), borrower, "/Image/standing_alpha.png");
}

std::shared_ptr<engine::Sprite> AssetBundleCache::GetFaceIcon(const std::string& resourceId,
                                                              const IAssetBundleBorrowable& borrower) {
    // The area is fixed, with no look at the id's prefix, so any id is sought among the character
    // bundles.
    return LentSprite("Download/Character/Pack_" + resourceId, borrower, "/Image/face.png");
}

std::shared_ptr<engine::Sprite> AssetBundleCache::GetEventListItem(int32_t eventPeriodId, int width, int height,
                                                                   const IAssetBundleBorrowable& borrower) {
    // Event 7 at 422 x 124 gives "Download/Event/Pack_ev00007/list_item_422x124.png"; unlike the
    // other pictures, it has no "/Image" folder.
    return LentSprite(EventBundlePath(eventPeriodId), borrower, fmt::format("/list_item_{}x{}.png", width, height));
}

std::shared_ptr<engine::Sprite> AssetBundleCache::GetEventListItem422x124(int32_t eventPeriodId,
                                                                          const IAssetBundleBorrowable& borrower) {
    return GetEventListItem(eventPeriodId, 422, 124, borrower);
}

std::shared_ptr<engine::Sprite> AssetBundleCache::LentSprite(const std::string& bundle, const IAssetBundleBorrowable& borrower,
                                                             const std::string& inside) {
    // The lend must come first, since GetSprite loads no bundle. The two parts are simply joined,
    // so inside has to begin with "/". Fetching a picture and then its mask for one borrower
    // leaves a single borrow record.
    return LendLogged(bundle, borrower) ? GetSprite(bundle + inside) : nullptr;
}

engine::Object* AssetBundleCache::GetEventBoard(int32_t eventPeriodId, const IAssetBundleBorrowable& borrower) {
    const std::string bundle = EventBundlePath(eventPeriodId);
    if (!LendLogged(bundle, borrower)) return nullptr;
    // No parent is passed, so the board goes under the current runtime's root.
    return GetInstantiatedTemplate(bundle + "/Board.prefab");
}

std::shared_ptr<engine::Sprite> AssetBundleCache::GetFormationIcon(int32_t pattern1, int32_t pattern2, int32_t pattern3) {
    std::array<int32_t, 3> cells{pattern1, pattern2, pattern3};
    // Sorting lets all orders of the same cells share one file: 3, 1, 2 becomes "1_2_3.png".
    std::sort(cells.begin(), cells.end());
    // Nothing is lent here; the lookup relies on Pack_Common being loaded, and it is one of the
    // resident bundles.
    return GetSprite(fmt::format("Download/UiScene/Pack_Common/Formation/{}_{}_{}.png", cells[0], cells[1], cells[2]));
}

void AssetBundleCache::CheckMaterial(engine::Image& image) {
    const auto& current = image.GetMaterial();
    // A fitting material is kept, so repeated calls do not make a new copy each time.
    if (current && current->HasProperty(AlphaTex)) return;
    const auto shared = GetMaterial(Thum256x256TextureResource::DefaultMaterialPath);
    // Without the default material the image keeps what it has, and the setters carry on.
    if (!shared) {
        engine::Log(engine::LogLevel::Warning, "no " + std::string(Thum256x256TextureResource::DefaultMaterialPath));
        return;
    }
    // The image gets a copy, so that a mask written for it does not show up on other images using
    // the default material.
    image.SetMaterial(shared->Instantiate());
}

void AssetBundleCache::SetStanding(engine::Image& image, const std::string& resourceId, const IAssetBundleBorrowable& borrower) {
    // C++ leaves the order of the two getter calls open. Either may come first, because each lends
    // the bundle itself.
    SetSpriteWithAlpha(image, GetStandingSprite(resourceId, borrower), GetStandingSpriteAlpha(resourceId, borrower),
                       "standing " + resourceId);
}

engine::Routine AssetBundleCache::PreloadStanding(std::string resourceId) {
    return PreloadPictures(BundlePath(StandingAreas, resourceId), {"/Image/standing.png", "/Image/standing_alpha.png"});
}

engine::Routine AssetBundleCache::PreloadThumSprite1024x1024(std::string resourceId) {
    // Built by the same function that the getters use, so the decoded pictures are cached under
    // the keys SetThumSprite1024x1024 looks up.
    const std::string thum = ThumName(1024, 1024);
    return PreloadPictures(AssetBundleCache::GetAssetBundlePathByResourceId(resourceId), {thum + ".png", thum + "_alpha.png"});
}

void AssetBundleCache::SetThumSprite512x512(engine::Image& image, const std::string& resourceId,
                                            const IAssetBundleBorrowable& borrower) {
    // The last argument is only the name for the log. It holds the size, so an id missing in two
    // sizes is reported once for each.
    SetSpriteWithAlpha(image, GetThumSprite512x512(resourceId, borrower), GetThumSprite512x512Alpha(resourceId, borrower),
                       "thum_512x512 " + resourceId);
}

void AssetBundleCache::SetThumSprite1024x1024(engine::Image& image, const std::string& resourceId,
                                              const IAssetBundleBorrowable& borrower) {
    SetSpriteWithAlpha(image, GetThumSprite1024x1024(resourceId, borrower),
                       GetThumSprite1024x1024Alpha(resourceId, borrower), "thum_1024x1024 " + resourceId);
}

void AssetBundleCache::SetBustUp(engine::Image& image, int32_t elementStoneId, const IAssetBundleBorrowable& borrower) {
    // Done before the lend, so the image has its mask material even when the bundle fails; its
    // sprite is then left alone.
    CheckMaterial(image);
    const std::string bundle = BustUpBundle(elementStoneId);
    if (!LendLogged(bundle, borrower)) return;
    auto sprite = GetSprite(bundle + BustUpPicture);
    // Must precede the move below, which empties the pointer. Here the full asset path is logged.
    if (!sprite) LogMissingPicture(bundle + BustUpPicture);
    image.SetSprite(std::move(sprite));
    SetAlphaTexture(image, GetSprite(bundle + BustUpAlpha));
}

engine::Routine AssetBundleCache::PreloadBustUp(int32_t elementStoneId) {
    return PreloadPictures(BustUpBundle(elementStoneId), {BustUpPicture, BustUpAlpha});
}

void AssetBundleCache::SetThumSprite256x256(engine::Image& image, ThumSource source, const std::string& resourceId) {
    const auto* set = Thum256x256TextureResource::Instance();
    const auto sprite = set ? set->getSprite(resourceId) : nullptr;
    // A sprite can come only from the set, so past this return set is not null and may be used
    // freely. A missing picture leaves the image untouched.
    if (!sprite) {
        LogMissingPicture(resourceId);
        return;
    }
    const auto& current = image.GetMaterial();
    // Equipment, Item and Material always take the set's material. The other sources keep a
    // current one that already suits them: by its name for Character and ResourceId, by its
    // "_MaskTex" property for ElementStone. An image without a material always gets one.
    bool replace = true;
    if (source == ThumSource::Character || source == ThumSource::ResourceId)
        replace = !(current && current->Name().starts_with("CharaAlphaMask"));
    else if (source == ThumSource::ElementStone)
        replace = !(current && current->HasProperty("_MaskTex"));
    // The material is chosen by the sprite's own name, not by the resource id.
    if (replace) image.SetMaterial(set->getMaterial(sprite->Name()));
    image.SetSprite(sprite);
    // Comes after the sprite is set, so that it works on the new picture and not the former one.
    image.SetNativeSize();
    // Sprite pivots are already relative to the sprite's size.
    if (auto* rect = image.GetObject().GetComponent<engine::RectTransform>()) rect->SetPivot(sprite->pivot);
    const auto alpha = set->getSpriteAlpha(resourceId);
    if (!alpha) return;
    // ResourceId shares Character's rule for keeping a material, but not this one: its mask goes
    // straight into the material the image holds, as for Equipment, Item and Material.
    if (source == ThumSource::Character || source == ThumSource::ElementStone) {
        SetAlphaTexture(image, alpha);
    } else if (const auto& shared = image.GetMaterial()) {
        shared->SetTexture(AlphaTex, alpha->texture);
    }
}
