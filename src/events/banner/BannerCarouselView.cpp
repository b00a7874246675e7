/*
 * Builds the pages and dots of a carousel and prepares its scroll. Lay fills the carousel's
 * entries through the derived view's AddPage, then sets up the fitter and registers for its
 * settling; OnDestroy takes that registration back. Entries from an earlier build must be
 * destroyed before Lay runs again, because it only adds.
 */
#include "events/banner/BannerCarouselView.h"

#include "content/AssetBundleCache.h"
#include "engine/Object.h"
#include "shell/ScrollPositionFitter.h"

#include <algorithm>

namespace {

/// The share of a stop's spacing a drag must pass to turn the page.
constexpr float LoopDragScale = 0.1f;

}  // namespace

BannerCarouselNodes::BannerCarouselNodes(engine::Object& root)
    : Top(root),
      ScrollView(root.Find("Ref_Banner_Image_List/Ref_Scroll_View")),
      ScrollContent(root.Find("Ref_Banner_Image_List/Ref_Scroll_View/Ref_Viewport/Ref_Content")),
      Pager(root.Find("Ref_Pager")) {}

ScrollPositionFitter* BannerCarouselNodes::Fitter() const {
    const engine::Object* view = ScrollView.Get();
    return view ? view->GetComponent<ScrollPositionFitter>() : nullptr;
}

// The map yields ascending sort numbers. Rows 10 to id 7, 20 to id 8 and 30 to id 7 give 7, 8: the
// second 7 is dropped.
std::vector<int32_t> BannerCarouselView::InSortOrder(const std::map<int32_t, int32_t>& idsBySortNo) {
    std::vector<int32_t> ids;
    for (const auto& [sortNo, id] : idsBySortNo)
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    return ids;
}

void BannerCarouselView::OnDestroy() {
    // The fitter sits on another object and keeps its actions by owner, so this view's action is
    // removed before the view goes.
    if (ScrollPositionFitter* fitter = m_NodeGroup.Fitter()) fitter->RemoveAutoScrollFinishedAction(this);
    ViewBase::OnDestroy();
}

// The ids must be unique, since insert keeps the first entry of an id and a second page would
// belong to no entry. A loop needs two or more: with one id the trailing copy would replace the
// leading one in the same LoopBanner, and DestroyEntries could not reach the leading page.
ScrollPositionFitter* BannerCarouselView::Lay(const std::vector<int32_t>& ids, bool loop, const char* dotPath) {
    const std::size_t count = ids.size();
    for (std::size_t i = 0; i < count; ++i) {
        BannerObjectStr entry;
        // Pages are added in stop order: ids 7, 8, 9 in a loop make the pages 9, 7, 8, 9, 7, stops
        // 0 to 4.
        if (loop && i == 0) entry.LoopBanner = AddPage(ids[count - 1]);
        entry.Banner = AddPage(ids[i]);
        entry.Pager = AssetBundleCache::GetInstantiatedTemplate(dotPath, m_NodeGroup.Pager.Get());
        if (loop && i == count - 1) entry.LoopBanner = AddPage(ids[0]);
        carousel_.BannerObject().insert({ids[i], entry});
    }
    if (engine::Object* content = m_NodeGroup.ScrollContent.Get()) content->SetLocalPosition({0, 0, 0});

    ScrollPositionFitter* fitter = m_NodeGroup.Fitter();
    if (!fitter) return nullptr;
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
    // A rebuild calls Lay again, so the earlier action is removed first and a settled scroll is
    // reported once.
    fitter->RemoveAutoScrollFinishedAction(this);
    fitter->AddAutoScrollFinishedAction(this, [self = engine::Ref<BannerCarouselView>(this)](ScrollPositionFitter&) {
        if (self) self->OnAutoScrollFinished();
    });
    fitter->SetOnUpdateAutoScrollActive(loop);
    fitter->SetMute(true);
    return fitter;
}
