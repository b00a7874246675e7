/*
 * Shows a carousel of banners chosen from master data and follows the link of the one pressed.
 * Create binds the nodes and calls refresh, which asks Selection for the ids, drops the old
 * entries and lays out new ones. Update moves the carousel on each frame unless a popup or the
 * login bonus is open. Pressing a banner that is outside its period opens an error popup, and
 * closing that rebuilds the carousel.
 */
#include "events/banner/Banner.h"

#include "content/AssetBundleCache.h"
#include "content/MasterBannerLink.h"
#include "content/MasterData.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "events/banner/Banner_InputListener.h"
#include "events/loginbonus/LoginBonusManager.h"
#include "settings/links/Deeplink.h"
#include "shell/ApplicationTime.h"
#include "shell/CommonPopup.h"
#include "shell/PopupBase.h"
#include "shell/ScrollPositionFitter.h"
#include "state/SaveData.h"
#include "state/progress/SaveQuestEpisode.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

bool IsAttributeBossBattleBanner(int32_t id) { return id >= 1 && id <= 3; }

// An episode with no save entry, or a null one, counts as not cleared.
bool ReleaseEpisodeCleared() {
    const auto& episodes = SaveData::QuestEpisodeList();
    const auto episode = episodes.find(Banner::ATTRIBUTE_BOSS_BATTLE_RELEASE_EPISODE);
    return episode != episodes.end() && episode->second && episode->second->IsCleared();
}

}  // namespace

// The id is padded to three digits: 7 gives banner_image_007.png.
std::string Banner::PicturePath(int32_t id) {
    return fmt::format("{}/banner_image_{:03}.png", BundlePath, id);
}

Banner* Banner::Create() {
    Banner* view = CreateView<Banner>(BundlePath, TemplatePath);
    if (!view) return nullptr;
    // Must come before refresh, which reaches the top node and the scroll content through this
    // group.
    view->m_NodeGroup = Banner_NodeGroup(view->GetObject());
    view->refresh();
    return view;
}

engine::Routine Banner::PreloadPictures() {
    std::vector<std::string> bundles{BundlePath};
    co_await AssetBundleCache::DecodeTemplatesAsync(std::move(bundles));
    const DateTime now = Talvane::ApplicationTime::GetApplicationTime();
    std::vector<int32_t> ids;
    // The ids are copied out first, so no iterator into the table is held while a load is
    // suspended.
    for (const auto& row : MasterData::bannerLink())
        if (row && row->IsInPeriod(now)) ids.push_back(row->id());
    for (const int32_t id : ids) co_await AssetBundleCache::LoadAssetAsync<engine::Sprite>(PicturePath(id));
}

std::optional<InputListenerClass> Banner::InputListenerType() const {
    return InputListenerClass::Of<Banner_InputListener>();
}

std::vector<int32_t> Banner::Selection() const {
    const DateTime now = Talvane::ApplicationTime::GetApplicationTime();
    const bool released = ReleaseEpisodeCleared();
    // Keyed by sort number, so when two shown rows have the same one, the later row in the table
    // takes the place.
    std::map<int32_t, int32_t> bySortNo;
    for (const auto& row : MasterData::bannerLink()) {
        if (!row || !row->IsInPeriod(now)) continue;
        // Ids 1 to 3 depend on the release episode and are listed even without a picture; other
        // rows are listed only when their sprite is found.
        const bool shown = IsAttributeBossBattleBanner(row->id())
                               ? released
                               : AssetBundleCache::GetSprite(PicturePath(row->id())) != nullptr;
        if (shown) bySortNo[row->sort_no()] = row->id();
    }
    return InSortOrder(bySortNo);
}

engine::Object* Banner::AddPage(int32_t pictureOf) const {
    engine::Object* page = AssetBundleCache::GetInstantiatedTemplate(PagePath, m_NodeGroup.ScrollContent.Get());
    if (!page) return nullptr;
    // A page without an Image, or whose sprite is not found, is still returned and keeps the look
    // of its template.
    if (auto* image = page->GetComponent<engine::Image>())
        if (auto sprite = AssetBundleCache::GetSprite(PicturePath(pictureOf))) image->SetSprite(std::move(sprite));
    return page;
}

void Banner::refresh() {
    const std::vector<int32_t> banners = Selection();
    // Runs before the empty check, so the old entries go even when nothing replaces them.
    carousel_.DestroyEntries();
    if (banners.empty()) {
        if (engine::Object* top = m_NodeGroup.Top.Get()) top->SetActive(false);
        return;
    }
    Lay(banners, banners.size() >= 2, DotPath);
    if (auto* listener = dynamic_cast<Banner_InputListener*>(GetInputListener())) listener->AddButton();
}

void Banner::Update() {
    ViewBase::Update();
    // The error popup holds the carousel without touching its scroll time, while the popups below
    // reset it, so the wait starts afresh once they close.
    if (m_ErrorPopup) return;
    const engine::Object* popups = PopupBase::ParentNode();
    if ((popups && popups->ChildCount() > 0) || LoginBonusManager::IsOpen()) {
        carousel_.ClearScrollTime();
        return;
    }
    // One banner or none leaves nothing to scroll to.
    if (carousel_.BannerObject().size() < 2) return;
    if (ScrollPositionFitter* fitter = m_NodeGroup.Fitter()) carousel_.Step(*fitter, GetRuntime().DeltaTime());
}

void Banner::OnAutoScrollFinished() {
    AssetBundleCache::GetInstantiatedTemplate(EffectPath, m_NodeGroup.Top.Get());
    carousel_.ClearScrollTime();
}

void Banner::OnBannerButton(int32_t id) {
    const auto& rows = MasterData::bannerLink();
    // Null rows are passed over, which makes the double dereference below valid.
    const auto row = std::find_if(rows.begin(), rows.end(), [id](const auto& entry) { return entry && entry->id() == id; });
    if (row == rows.end()) {
        engine::Log(engine::LogLevel::Warning, "banner: no row of \"banner.csv\" has the id " + std::to_string(id));
        return;
    }
    const MasterBannerLink& banner = **row;
    // The period is tested again here because the carousel may have been laid out before the
    // banner ran out.
    if (banner.IsInPeriod(Talvane::ApplicationTime::GetApplicationTime())) {
        Deeplink::Jump(banner.link(), banner.param_1(), banner.param_2());
        return;
    }
    // Set before Open, because OnErrorPopupClose clears it, at once when no popup opens; set
    // afterwards, it would stay true and stop Update for good.
    m_ErrorPopup = true;
    const CommonPopup* popup =
        CommonPopup::Open(CommonPopupSmallNode::BannerLinkError, [self = engine::Ref<Banner>(this)](CommonPopup& shown) {
            if (self) self->OnErrorPopupClose();
            shown.Disappear();
        });
    // Without its message the carousel is rebuilt at once rather than left standing still.
    if (!popup) OnErrorPopupClose();
}

void Banner::OnErrorPopupClose() {
    // Cleared so that Update moves the carousel again; refresh then picks by the current time,
    // which leaves out the banner that ran out.
    m_ErrorPopup = false;
    refresh();
}
