#pragma once
// The home screen's banner carousel in the main menu's left area: the banners of "banner.csv" whose
// period holds the application time and whose picture exists, by sort number. Two or more loop
// endlessly, turn every 4 s of quiet and show a dot each, with a small effect whenever a scroll
// settles. A tap performs the banner's in-app link; a banner whose period has ended answers with the
// banner-link message, after which the carousel is rebuilt.

#include "engine/Routine.h"
#include "events/banner/BannerCarouselView.h"

#include <cstdint>
#include <string>
#include <vector>

using Banner_NodeGroup = BannerCarouselNodes;

/// Main thread only. Built on creation and after the banner-link message only: periods that start or
/// end while it is shown change nothing until then.
class Banner final : public BannerCarouselView {
public:
    static constexpr const char* BundlePath = "Download/UiParts/Pack_Banner";
    static constexpr const char* TemplatePath = "Banner.prefab";
    static constexpr const char* PagePath = "Download/UiParts/Pack_Banner/Banner_Content.prefab";
    static constexpr const char* DotPath = "Download/UiParts/Pack_Banner/Banner_Pager.prefab";
    static constexpr const char* EffectPath = "Download/UiParts/Pack_Banner/Banner_Particle/Banner_Particle.prefab";
    /// Banners 1 to 3 wait for the clear of this quest episode.
    static constexpr int32_t ATTRIBUTE_BOSS_BATTLE_RELEASE_EPISODE = 15;

    /// "Download/UiParts/Pack_Banner/banner_image_" and the id in three digits, ".png".
    static std::string PicturePath(int32_t id);
    /// The view at a scene root, built; the caller lets it appear and places it. nullptr (logged) when
    /// the template cannot be had.
    static Banner* Create();
    /// Decodes the carousel's templates and the pictures of the banners in period on worker threads, so
    /// that the banner is built without decoding; for the scene manager to run behind its overlay.
    static engine::Routine PreloadPictures();

    /// The tap on a banner: its row's link while its period lasts, else the banner-link message.
    void OnBannerButton(int32_t id);
    bool ErrorPopup() const { return m_ErrorPopup; }
    /// The ids shown now, in page order.
    std::vector<int32_t> BannerIds() const { return carousel_.Ids(); }

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    /// After the view's routines: the carousel step unless the message is open; the quiet time held at
    /// 0 while a popup is open or the login bonus shows.
    void Update() override;

private:
    void refresh();
    /// The ids to show, in page order: in period now, banners 1 to 3 once the episode is cleared and the
    /// others once their picture loads, by ascending sort number (a later row taking an equal number's
    /// place), each id once.
    std::vector<int32_t> Selection() const;
    engine::Object* AddPage(int32_t pictureOf) const override;
    void OnAutoScrollFinished() override;
    void OnErrorPopupClose();

    bool m_ErrorPopup = false;
};
