#pragma once
// The tutorial scene's view: it plays the story before the first battle, starts that battle, and
// plays the story after it, reporting each story once it has been seen.

#include "shell/ViewBase.h"

#include <cstdint>
#include <functional>

enum class TutorialType : int32_t;

/// Holds no state of its own: each ResetData reads the progress again, so the scene can be entered
/// before either story or before the battle.
class Tutorial final : public ViewBase {
public:
    static constexpr const char* EpisodeBundle = "Download/EpisodeMain/Pack_sc01_ch01_ep01_sym001";
    static constexpr const char* FirstHalfText = "01/before_anabasis.bytes";
    static constexpr const char* LatterHalfText = "01/after_battle.bytes";
    static constexpr int32_t FirstQuestId = 1;

    /// Plays what the first pending step of the two stories and the battle asks for; nothing when
    /// none of them pends.
    void ResetData();

protected:
    /// Hides the main menu; ResetData runs once the loading overlay has gone.
    void Start() override;

private:
    /// Plays the scene's text and reports the step once the story has gone; a text the bundle lacks
    /// is logged and taken as a story that ended at once.
    void PlayEpisode(const char* textPath, TutorialType step, bool clearMusicReturnAtOnce, std::function<void()> recorded);
};
