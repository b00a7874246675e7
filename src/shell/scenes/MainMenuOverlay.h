#pragma once
// The main menu overlay as the scene manager sees it. Until the home screens register the real menu,
// the overlay is an empty object named "MainMenu" that shows nothing.

#include "state/SeamRegistration.h"

#include <string>

namespace engine {
class Object;
}  // namespace engine

class MainMenuOverlay {
public:
    static constexpr const char* ObjectName = "MainMenu";

    virtual ~MainMenuOverlay() = default;
    /// A fresh overlay under parent, named ObjectName; nullptr when it cannot be built.
    virtual engine::Object* Create(engine::Object& parent);
    /// The content bundle of its views; empty for none.
    virtual std::string BundlePath() const { return {}; }
    /// Starts its appear sequence.
    virtual void Appear(engine::Object& /*menu*/) {}
    virtual void OpenImmediately(engine::Object& /*menu*/) {}
    /// Hides it at once; the overlay is destroyed at the end of the frame.
    virtual void DisappearImmediately(engine::Object& menu);
};

/// nullptr restores the default; the overlay must outlive its registration.
inline void SetMainMenuOverlay(MainMenuOverlay* overlay) { SeamRegistration<MainMenuOverlay>::Set(overlay); }
inline MainMenuOverlay& GetMainMenuOverlay() { return SeamRegistration<MainMenuOverlay>::Get(); }
