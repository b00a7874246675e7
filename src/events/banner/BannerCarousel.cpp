/*
 * Lights the dot of the current stop each frame and turns to the next banner after a quiet spell.
 * Step takes the touch state from the fitter and from m_Pointer, keeps the quiet time, then passes
 * the current stop to LightDot. The entries give the dots their order, so they must be filled in
 * page order.
 */
#include "events/banner/BannerCarousel.h"

#include "engine/Object.h"
#include "engine/Runtime.h"
#include "shell/ScrollPositionFitter.h"

std::vector<int32_t> BannerCarousel::Ids() const {
    std::vector<int32_t> ids;
    for (const auto& [id, entry] : m_BannerObject) ids.push_back(id);
    return ids;
}

void BannerCarousel::DestroyEntries() {
    // References whose object is already gone are skipped; the map is cleared last, as it holds
    // the references being walked.
    for (const auto& [id, entry] : m_BannerObject)
        for (const engine::Ref<engine::Object>& made : {entry.LoopBanner, entry.Banner, entry.Pager})
            if (engine::Object* object = made.Get()) object->GetRuntime().DestroyImmediate(*object);
    m_BannerObject.clear();
}

void BannerCarousel::Step(ScrollPositionFitter& fitter, float deltaTime) {
    if (fitter.IsDrag() || m_Pointer) {
        m_ScrollTime = BANNER_SCROLL_CLEAR_TIME;
    } else {
        m_ScrollTime += deltaTime;
        if (m_ScrollTime >= BANNER_SCROLL_TIME) {
            // Reset to zero, not reduced by the interval: 3.99 s plus a frame of 0.02 s gives 4.01
            // s, and the extra 0.01 s is dropped.
            m_ScrollTime = BANNER_SCROLL_CLEAR_TIME;
            fitter.ScrollToBack();
        }
    }
    LightDot(fitter.CurrentStopPositionIndexX());
}

void BannerCarousel::LightDot(int stopIndex) const {
    for (const auto& [id, entry] : m_BannerObject) SetDot(entry.Pager.Get(), false);
    // With no entries begin() + lit below would point at nothing.
    if (m_BannerObject.empty()) return;
    // The trailing copy shows the first banner: its dot, never one past the last.
    const int index = stopIndex - 1;
    // With three banners, stop 2 gives index 1, the second dot; stop 4, the trailing copy, gives
    // index 3, which is past the end and becomes 0.
    const auto lit = index < 0 || index >= static_cast<int>(m_BannerObject.size()) ? 0 : index;
    SetDot((m_BannerObject.begin() + lit)->second.Pager.Get(), true);
}

void BannerCarousel::SetDot(engine::Object* pager, bool lit) {
    if (!pager) return;
    if (engine::Object* off = pager->Find("Ref_Pager_Off")) off->SetActive(!lit);
    if (engine::Object* on = pager->Find("Ref_Pager_On")) on->SetActive(lit);
}
