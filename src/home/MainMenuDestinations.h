#pragma once
// What the main menu's controls open beyond the scene switches: the profile, the options hub, the
// challenge list, the notices, the gem shop, the home banner carousel and the home screen's character
// change. Until those screens register themselves at start-up, each opens nothing.

#include "engine/Routine.h"
#include "state/SeamRegistration.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Object;
}  // namespace engine

class MainMenuDestinations {
public:
    virtual ~MainMenuDestinations() = default;
    /// The player's profile popup, opened from outside the options.
    virtual void OpenProfile() {}
    virtual void OpenOption() {}
    /// The challenge list in its list form; afterDisappear runs once it has gone.
    virtual void OpenChallengeList(std::function<void()> /*afterDisappear*/) {}
    /// The notice page.
    virtual void OpenInformation() {}
    virtual void OpenGemPurchase() {}
    /// The home banner carousel, appearing under position.
    virtual void CreateBanner(engine::Object& /*position*/) {}
    /// The home screen's change of the character it shows.
    virtual void CharacterChangeExec() {}
    /// The bundles of the popups above, whose templates home decodes on worker threads once it has
    /// arrived, so that a popup's first frame only instantiates them.
    virtual std::vector<std::string> PopupBundles() const { return {}; }
    /// The pictures those popups open with, which home decodes on worker threads as well; none here.
    virtual std::optional<engine::Routine> PopupPictures() const { return std::nullopt; }
};

/// nullptr restores the default; the screens must outlive their registration.
inline void SetMainMenuDestinations(MainMenuDestinations* destinations) {
    SeamRegistration<MainMenuDestinations>::Set(destinations);
}
inline MainMenuDestinations& GetMainMenuDestinations() { return SeamRegistration<MainMenuDestinations>::Get(); }
