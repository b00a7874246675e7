#pragma once
// How views play their in, out and constant animations: action-script sections run by a script
// player. Until the action-script engine registers its player at start-up, the default stands in
// for it with a player that only lets a fixed number of frames pass.

#include "state/SeamRegistration.h"

#include <functional>
#include <string>

namespace engine {
class Component;
class Object;
}  // namespace engine

class ViewActionScripts {
public:
    /// The stand-in ends every section after this many frames (its own per-frame steps).
    static constexpr int DefaultSectionFrames = 1;
    /// Where players live; a player is placed at the scene root when it is missing.
    static constexpr const char* PlayersRootName = "ActionScriptPlayers";

    explicit ViewActionScripts(int sectionFrames = DefaultSectionFrames) : sectionFrames_(sectionFrames) {}
    virtual ~ViewActionScripts() = default;

    /// Plays the section of the script file on target with a player that calls onEnd (when given)
    /// once the section has ended and then destroys its own object. Returns the player component;
    /// destroying it ends the script. The player object is named file name + "_" + tag.
    virtual engine::Component* PlayAndEndDelete(const std::string& fileName, const std::string& tag,
                                                std::function<void()> onEnd, engine::Object& target);
    /// The same, except that the player stays when the section ends and never calls an end callback.
    virtual engine::Component* CreatePlayObject(const std::string& fileName, const std::string& tag,
                                                engine::Object& target);

    int SectionFrames() const { return sectionFrames_; }

private:
    engine::Component* Play(const std::string& fileName, const std::string& tag, std::function<void()> onEnd,
                            bool endDelete, engine::Object& target);

    int sectionFrames_;
};

/// nullptr restores the stand-in; the player must outlive its registration.
inline void SetViewActionScripts(ViewActionScripts* scripts) { SeamRegistration<ViewActionScripts>::Set(scripts); }
inline ViewActionScripts& GetViewActionScripts() { return SeamRegistration<ViewActionScripts>::Get(); }
