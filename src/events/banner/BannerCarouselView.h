#pragma once
// The view a banner carousel is, which the home banners and the event banners share: its nodes, its
// pages and dots with the set-up of their scroll, and the touches on its pages. Each view chooses its
// banners, makes their pages and answers a scroll that settled.

#include "engine/Ref.h"
#include "events/banner/BannerCarousel.h"
#include "shell/ViewBase.h"

#include <cstdint>
#include <map>
#include <vector>

namespace engine {
class Object;
}  // namespace engine
class ScrollPositionFitter;

/// The nodes of a carousel's view, found under its root.
struct BannerCarouselNodes {
    BannerCarouselNodes() = default;
    explicit BannerCarouselNodes(engine::Object& root);

    engine::Ref<engine::Object> Top;            ///< the view's root
    engine::Ref<engine::Object> ScrollView;     ///< "Ref_Banner_Image_List/Ref_Scroll_View", with the fitter
    engine::Ref<engine::Object> ScrollContent;  ///< "Ref_Banner_Image_List/Ref_Scroll_View/Ref_Viewport/Ref_Content"
    engine::Ref<engine::Object> Pager;          ///< "Ref_Pager", the dots

    /// The scroll view's fitter; nullptr without one.
    ScrollPositionFitter* Fitter() const;
};

/// Main thread only.
class BannerCarouselView : public ViewBase {
public:
    /// Stop 1 is the first banner of a looping carousel; stop 0 the copy of the last before it.
    static constexpr int FirstBannerStop = 1;

    const BannerCarousel::Entries& BannerObject() const { return carousel_.BannerObject(); }
    void OnPointer(bool pointer) { carousel_.SetPointer(pointer); }
    float ScrollTime() const { return carousel_.ScrollTime(); }
    const BannerCarouselNodes& NodeGroup() const { return m_NodeGroup; }

protected:
    /// The ids of a map by sort number in its order, an id on several rows at its first place only: it
    /// would name two pages with one entry.
    static std::vector<int32_t> InSortOrder(const std::map<int32_t, int32_t>& idsBySortNo);

    /// A page under the content showing the banner of the id.
    virtual engine::Object* AddPage(int32_t id) const = 0;
    /// The scroll has settled on a page.
    virtual void OnAutoScrollFinished() = 0;
    void OnDestroy() override;

    /// An entry for each id: its page, a looping carousel's copies of the last banner before the first and
    /// of the first after the last, and a dot made of the dot template under the pager; the content back
    /// at its start. Then the scroll set for a loop standing on its first banner with the quiet time
    /// cleared, or set not to loop; its settling reported to OnAutoScrollFinished, its own turning on for
    /// a loop only, its sounds off. Returns the fitter, nullptr without one.
    ScrollPositionFitter* Lay(const std::vector<int32_t>& ids, bool loop, const char* dotPath);

    BannerCarouselNodes m_NodeGroup;
    BannerCarousel carousel_;
};
