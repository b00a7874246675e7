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

namespace {

/// Stop 1 is the first banner of a looping carousel; stop 0 the copy of the last before it.
constexpr int FirstBannerStop = 1;
/// The share of a stop's spacing a drag must pass to turn the page.
constexpr float LoopDragScale = 0.1f;

bool IsAttributeBossBattleBanner(int32_t id) { return id >= 1 && id <= 3; }

bool ReleaseEpisodeCleared() {
    const auto& episodes = SaveData::QuestEpisodeList();
    const auto episode = episodes.find(Banner::ATTRIBUTE_BOSS_BATTLE_RELEASE_EPISODE);
    return episode != episodes.end() && episode->second && episode->second->IsCleared();
}

}  // namespace

Banner_NodeGroup::Banner_NodeGroup(engine::Object& root)
    : Top(root),
      ScrollView(root.Find("Ref_Banner_Image_List/Ref_Scroll_View")),
      ScrollContent(root.Find("Ref_Banner_Image_List/Ref_Scroll_View/Ref_Viewport/Ref_Content")),
      Pager(root.Find("Ref_Pager")) {}

std::string Banner::PicturePath(int32_t id) {
    return fmt::format("{}/banner_image_{:03}.png", BundlePath, id);
}

Banner* Banner::Create() {
    Banner* view = CreateView<Banner>(BundlePath, TemplatePath);
    if (!view) return nullptr;
    view->m_NodeGroup = Banner_NodeGroup(view->GetObject());
    view->refresh();
    return view;
}

std::vector<int32_t> Banner::BannerIds() const {
    std::vector<int32_t> ids;
    for (const auto& [id, entry] : carousel_.BannerObject()) ids.push_back(id);
    return ids;
}

std::optional<InputListenerClass> Banner::InputListenerType() const {
    return InputListenerClass::Of<Banner_InputListener>();
}

std::vector<int32_t> Banner::Selection() const {
    const DateTime now = Talvane::ApplicationTime::GetApplicationTime();
    const bool released = ReleaseEpisodeCleared();
    std::map<int32_t, int32_t> bySortNo;
    for (const auto& row : MasterData::bannerLink()) {
        if (!row || !row->IsInPeriod(now)) continue;
        const bool shown = IsAttributeBossBattleBanner(row->id())
                               ? released
                               : AssetBundleCache::GetSprite(PicturePath(row->id())) != nullptr;
        if (shown) bySortNo[row->sort_no()] = row->id();
    }
    std::vector<int32_t> ids;
    // An id on two rows would name two pages with one entry: its first place counts.
    for (const auto& [sortNo, id] : bySortNo)
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    return ids;
}

engine::Object* Banner::AddPage(int32_t pictureOf) const {
    engine::Object* page = AssetBundleCache::GetInstantiatedTemplate(PagePath, m_NodeGroup.ScrollContent.Get());
    if (!page) return nullptr;
    if (auto* image = page->GetComponent<engine::Image>())
        if (auto sprite = AssetBundleCache::GetSprite(PicturePath(pictureOf))) image->SetSprite(std::move(sprite));
    return page;
}

void Banner::refresh() {
    const std::vector<int32_t> banners = Selection();
    carousel_.DestroyEntries();
    if (banners.empty()) {
        if (engine::Object* top = m_NodeGroup.Top.Get()) top->SetActive(false);
        return;
    }
    const std::size_t count = banners.size();
    const bool loop = count >= 2;
    for (std::size_t i = 0; i < count; ++i) {
        BannerObjectStr entry;
        if (loop && i == 0) entry.LoopBanner = AddPage(banners[count - 1]);
        entry.Banner = AddPage(banners[i]);
        entry.Pager = AssetBundleCache::GetInstantiatedTemplate(DotPath, m_NodeGroup.Pager.Get());
        if (loop && i == count - 1) entry.LoopBanner = AddPage(banners[0]);
        carousel_.BannerObject().insert({banners[i], entry});
    }

    if (engine::Object* content = m_NodeGroup.ScrollContent.Get()) content->SetLocalPosition({0, 0, 0});
    if (ScrollPositionFitter* fitter = Fitter()) {
        if (loop) {
            fitter->SetScale(LoopDragScale);
            fitter->SetLoopStartPos();
            fitter->SetIsLoop(true);
            carousel_.ClearScrollTime();
            fitter->ScrollToStopPositionImmediately(0);
            fitter->ScrollToStopPositionImmediately(FirstBannerStop);
        } else {
            fitter->SetIsLoop(false);
        }
        fitter->RemoveAutoScrollFinishedAction(this);
        fitter->AddAutoScrollFinishedAction(this, [self = engine::Ref<Banner>(this)](ScrollPositionFitter&) {
            if (self) self->OnAutoScrollFinished();
        });
        fitter->SetOnUpdateAutoScrollActive(loop);
        fitter->SetMute(true);
    }
    if (auto* listener = dynamic_cast<Banner_InputListener*>(GetInputListener())) listener->AddButton();
}

void Banner::Update() {
    ViewBase::Update();
    if (m_ErrorPopup) return;
    const engine::Object* popups = PopupBase::ParentNode();
    if ((popups && popups->ChildCount() > 0) || LoginBonusManager::IsOpen()) {
        carousel_.ClearScrollTime();
        return;
    }
    if (carousel_.BannerObject().size() < 2) return;
    if (ScrollPositionFitter* fitter = Fitter()) carousel_.Step(*fitter, GetRuntime().DeltaTime());
}

void Banner::OnDestroy() {
    if (ScrollPositionFitter* fitter = Fitter()) fitter->RemoveAutoScrollFinishedAction(this);
    ViewBase::OnDestroy();
}

void Banner::OnAutoScrollFinished() {
    AssetBundleCache::GetInstantiatedTemplate(EffectPath, m_NodeGroup.Top.Get());
    carousel_.ClearScrollTime();
}

void Banner::OnBannerButton(int32_t id) {
    const auto& rows = MasterData::bannerLink();
    const auto row = std::find_if(rows.begin(), rows.end(), [id](const auto& entry) { return entry && entry->id() == id; });
    if (row == rows.end()) {
        engine::Log(engine::LogLevel::Warning, "banner: no row of \"banner.csv\" has the id " + std::to_string(id));
        return;
    }
    const MasterBannerLink& banner = **row;
    if (banner.IsInPeriod(Talvane::ApplicationTime::GetApplicationTime())) {
        Deeplink::Jump(banner.link(), banner.param_1(), banner.param_2());
        return;
    }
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
    m_ErrorPopup = false;
    refresh();
}

ScrollPositionFitter* Banner::Fitter() const {
    const engine::Object* view = m_NodeGroup.ScrollView.Get();
    return view ? view->GetComponent<ScrollPositionFitter>() : nullptr;
}
