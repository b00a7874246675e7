#pragma once
// The pages and dots of a banner carousel and its step of a frame: the quiet time counted while nobody
// touches it, a turn to the next banner after 4 s of quiet, and the dot of the banner shown lit. The
// home banners and the event banners share it.

#include "engine/Ref.h"

#include <tsl/ordered_map.h>

#include <cstdint>
#include <vector>

namespace engine {
class Object;
}  // namespace engine
class ScrollPositionFitter;

/// The scene objects of one banner entry, owned by the carousel's view.
struct BannerObjectStr {
    /// The copy page a looping carousel adds before the first or after the last banner; none otherwise.
    engine::Ref<engine::Object> LoopBanner;
    engine::Ref<engine::Object> Banner;
    engine::Ref<engine::Object> Pager;
};

/// Main thread only. The entries keep the banners' page order.
class BannerCarousel {
public:
    using Entries = tsl::ordered_map<int32_t, BannerObjectStr>;

    /// Seconds of quiet before the next turn, and what the quiet time is reset to.
    static constexpr float BANNER_SCROLL_TIME = 4.0f;
    static constexpr float BANNER_SCROLL_CLEAR_TIME = 0.0f;

    Entries& BannerObject() { return m_BannerObject; }
    const Entries& BannerObject() const { return m_BannerObject; }
    float ScrollTime() const { return m_ScrollTime; }
    void ClearScrollTime() { m_ScrollTime = BANNER_SCROLL_CLEAR_TIME; }
    bool Pointer() const { return m_Pointer; }
    void SetPointer(bool pointer) { m_Pointer = pointer; }

    /// The ids of the entries, in page order.
    std::vector<int32_t> Ids() const;
    /// Destroys every entry's objects at once, so that the pages made next are the view's only stops.
    void DestroyEntries();
    /// A frame of a carousel of two or more banners: the quiet time held at 0 while the view is dragged or
    /// a banner touched, otherwise counted by deltaTime and, once it reaches BANNER_SCROLL_TIME, reset with
    /// a turn to the next stop; then the lit dot.
    void Step(ScrollPositionFitter& fitter, float deltaTime);
    /// Every dot off, then the dot of the banner at the stop on: stop − 1, and dot 0 for the stops before
    /// the first banner and past the last (the copies at either end).
    void LightDot(int stopIndex) const;
    /// A dot's lit or unlit form.
    static void SetDot(engine::Object* pager, bool lit);

private:
    Entries m_BannerObject;
    float m_ScrollTime = BANNER_SCROLL_CLEAR_TIME;
    bool m_Pointer = false;
};
