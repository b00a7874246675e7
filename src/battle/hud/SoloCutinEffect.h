#pragma once
// The prism burst's solo cut-in: the bursting member's large portrait played as an animation while the
// battle pauses for it, with the burst voice and then the skill-name banner of the burst.

#include "content/IAssetBundleBorrowable.h"
#include "engine/Ref.h"
#include "script/TvBehaviour.h"

namespace engine {
class Object;
class Runtime;
}

/// One per battle scene; it borrows the portraits' bundles until it goes. Main thread only.
class SoloCutinEffect final : public TvBehaviour, public IAssetBundleBorrowable {
public:
    static constexpr const char* TemplatePath = "Download/UiScene/Pack_Battle/PrismBurst/SoloCutin/SoloCutin.prefab";
    static constexpr const char* PortraitPath = "Ref_ImageMask/Ref_Image";
    static constexpr const char* EndState = "End";
    /// Animation seconds from the pause to the voice, and from the voice to the banner.
    static constexpr float VoiceWait = 0.1f;
    static constexpr float BannerWait = 1.0f;

    /// The scene's cut-in; none outside a battle scene.
    static SoloCutinEffect* Find(const engine::Runtime& runtime);
    /// Plays the scene's cut-in for the member; nothing without one.
    static void Play(engine::Object& member);
    static bool IsPlaying(engine::Runtime& runtime);

    /// Starts the cut-in of the actor unless one is playing.
    void PlayFor(engine::Object& actor);
    /// The cut-in object exists.
    bool IsPlaying() const { return static_cast<bool>(m_AnimationObject); }
    engine::Object* AnimationObject() const { return m_AnimationObject.Get(); }

protected:
    void TvStart() override {}
    void TvUpdate() override {}
    void TvDestroy() override;

private:
    engine::Routine Sequence();
    /// Opens the burst's banner and lets the battle go on.
    void EndPause();

    engine::Ref<engine::Object> m_AnimationObject;
    engine::Ref<engine::Object> m_ActorObject;
    bool m_Pausing = false;
};
