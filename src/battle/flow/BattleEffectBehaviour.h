#pragma once
// Base of the battle's timed presentation effects: their timer waits, their overlays and the end
// actions that run once.

#include "battle/party/PcVoiceBehaviour.h"
#include "engine/Ref.h"
#include "script/TvBehaviour.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Animator;
class Object;
}  // namespace engine

class BattleEffectBehaviour : public TvBehaviour {
public:
    using Action = std::function<void()>;

protected:
    void TvStart() override {}
    void TvUpdate() override {}
    void TvDestroy() override {}

    /// Counts the seconds down by the animation step once a frame, the first step at once, and ends
    /// in the first frame that finds them at or below 0.
    static engine::Routine TimerWait(float seconds);
    /// Clears the action before running it, so that it never runs twice.
    static void RunOnce(Action& action);
    /// Loads the sprites under folder + "/" of the battle bundle in a routine of the tag and waits
    /// while a routine of that tag exists.
    engine::Routine LoadBattleSprites(const char* folder, const char* tag);
    /// The template instantiated under this object; logged and nullptr when there is none.
    engine::Object* CreateOverlay(std::string_view path);
    /// Destroys the overlay, if any, and forgets it.
    void DestroyOverlay(engine::Ref<engine::Object>& overlay) const;
    /// The first animator on or below the overlay; logged and nullptr when the overlay or its animator
    /// is missing, and then the overlay counts as ended.
    static engine::Animator* OverlayAnimator(engine::Object* overlay);
    /// Checks at once and then once a frame until the animator has reached what the test asks; ends
    /// at once when there is no animator or it goes.
    static engine::Routine WaitForOverlay(engine::Animator* animator, bool (*reached)(const engine::Animator&));
    /// The music fades out over Battle::BGM_FADEOUT_TIME.
    static void StopMusic();
    static void PlayJingle(const std::string& name);
    /// The head member of the party says its voice of the kind.
    void SayHeadVoice(PcVoiceBehaviour::VoiceType type) const;
    /// Sets the HUD pieces below the battle view active, inactive ones included.
    void ActivateBattleHud() const;
    /// Waits while the battle view's HUD slide players run.
    static engine::Routine WaitWhileHudSlides();
};
