#pragma once
// The client's one answer to what the main menu opens beyond the scene switches: the profile, the
// home screen's character change, the options hub, the challenge list, the notices, the gem shop and
// the home banner carousel. Later screens add their own members.

#include "home/MainMenuDestinations.h"

class ClientMenuDestinations final : public MainMenuDestinations {
public:
    /// The user's own profile, shown; closing it leads nowhere else.
    void OpenProfile() override;
    /// A fresh options hub, shown.
    void OpenOption() override;
    /// The challenge list in its list form, shown; afterDisappear runs once it has gone, also when it
    /// cannot be built.
    void OpenChallengeList(std::function<void()> afterDisappear) override;
    /// The notice list, shown.
    void OpenInformation() override;
    /// The gem shop for gems.
    void OpenGemPurchase() override;
    /// The home banner carousel, appearing under position at its origin.
    void CreateBanner(engine::Object& position) override;
    /// Answered by the home screen when one is shown.
    void CharacterChangeExec() override;
    /// The profile with its thumbnails, the options hub with its help and data link, the gem shop, the
    /// notices, the challenge list and the friend list and search.
    std::vector<std::string> PopupBundles() const override;
    /// The own profile's leader pictures.
    std::optional<engine::Routine> PopupPictures() const override;
};
