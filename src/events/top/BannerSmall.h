#pragma once
// The small banner of the limited-time events. On the quest map's header one carousel shows every
// event whose gate is open, by sort number, looping and turning every 4 s of quiet like the home
// carousel; in the episode catalog's event tab each event row carries a fixed banner of its own event.
// A page shows the event bundle's in-session picture, or its ended one once the event's end has come.
// A tap closes the map's episode list and any other event's top, then opens the tapped event's top.

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "events/banner/BannerCarouselView.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Runtime;
}  // namespace engine

/// The same four nodes as the home carousel's.
using BannerSmall_NodeGroup = BannerCarouselNodes;

/// Main thread only. Built once: gates that open or close while it exists change nothing.
class BannerSmall final : public BannerCarouselView {
public:
    static constexpr const char* BundlePath = "Download/UiParts/Pack_BannerSmall";
    static constexpr const char* TemplatePath = "Banner_Small.prefab";
    static constexpr const char* EVENT_PATH = "Download/Event/Pack_ev";
    static constexpr const char* BANNER_CONTENT_PREFAB = "Download/UiParts/Pack_BannerSmall/Banner_Small_Content.prefab";
    static constexpr const char* BANNER_PAGER_PREFAB = "Download/UiParts/Pack_BannerSmall/Banner_Small_Pager.prefab";
    static constexpr const char* BANNER_PARTICLE_PREFAB =
        "Download/UiParts/Pack_BannerSmall/Banner_Particle/Banner_Particle.prefab";
    static constexpr const char* BANNER_END_IMAGE_FILENAME = "banner_image_end.png";
    static constexpr const char* BANNER_SESSION_IMAGE_FILENAME = "banner_image_session.png";

    /// "Download/Event/Pack_ev" and the period id in five digits.
    static std::string EventBundlePath(int32_t eventId);
    /// The event's in-session or ended picture in its bundle.
    static std::string PicturePath(int32_t eventId, bool ended);
    /// The view at a scene root, built: a scrolling carousel starting on eventId (0: the first banner),
    /// or the fixed banner of eventId alone. The caller lets it appear and places it. nullptr (logged)
    /// when the template cannot be had.
    static BannerSmall* Create(int32_t eventId, bool isScroll);
    /// Decodes the templates and the pictures of the pages the carousel would show now, on worker
    /// threads, one step per frame; the event bundles it loads are unloaded again (the pictures stay).
    static engine::Routine Preload();
    /// Every small banner of the scene, hidden ones too, in scene order.
    static std::vector<BannerSmall*> FindAll(const engine::Runtime& runtime);

    /// Automatic turning suspended, the quiet time kept: an event top is opening or open.
    bool Stop() const { return m_Stop; }
    void SetStop(bool stop) { m_Stop = stop; }
    /// A tap is opening an event top; further taps are ignored until the top clears it.
    bool Init() const { return m_Init; }
    void SetInit(bool init) { m_Init = init; }
    bool IsScroll() const { return m_IsScroll; }
    /// The event started on or shown alone; after a tap, the tapped event.
    int32_t EventId() const { return m_EventId; }

    /// The tap on an event's page: ignored while a tap is opening a top; the event's top once no other
    /// top runs, the map's episode list closed first.
    void OnBannerButton(int32_t eventId);
    /// The events shown, in page order.
    std::vector<int32_t> EventIds() const { return carousel_.Ids(); }

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    /// After the view's routines, a scrolling carousel of two or more: the carousel step unless held
    /// (the quiet time at 0 while the login bonus shows, kept while stopped).
    void Update() override;

private:
    void refresh();
    /// The open events by ascending sort number (0 never shown; a later period taking an equal
    /// number's place), each once. A period whose gate or end date does not read is left out (logged
    /// when asked).
    static std::vector<int32_t> Selection(bool logged = true);
    /// A page under the content showing the event's picture; without a picture (logged) when the
    /// bundle or the picture cannot be had.
    engine::Object* AddPage(int32_t eventId) const override;
    void OnAutoScrollFinished() override;
    /// Waits while an event top is being opened or shown, then asks for the event's; once that request
    /// and its top are over, taps are free again.
    static engine::Routine OpenEventTop(engine::Ref<BannerSmall> self, int32_t eventId, int32_t eventType);

    int32_t m_EventId = 0;
    bool m_IsScroll = false;
    bool m_Stop = false;
    bool m_Init = false;
    Enumerator m_OpenEventTop;
};
