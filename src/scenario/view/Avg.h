#pragma once
// The view that plays one story scene over the screen that opened it: it holds the script text until
// the scenario controller takes it, fades the music out as the scene starts and back in once it has
// gone, and lifts its canvases above the system layer it lies in.

#include "shell/ViewBase.h"

#include <optional>
#include <string>

/// Callers set TemporaryData::ScriptData, Create the view, parent it under PopupBase::ParentNode()
/// before its first frame, Appear it, and take its destruction as the end of the scene.
class Avg : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiScene/Pack_Avg";
    static constexpr const char* TemplatePath = "Avg.prefab";
    static constexpr const char* AnimationFileName = "Avg";
    /// Seconds of the music's fades.
    static constexpr float BgmFadeTime = 0.5f;

    /// The view from the bundle's template with the text (none: the scene never starts) and the
    /// music flag, under PopupBase::ParentNode() (when there is one), not yet shown; nullptr (logged)
    /// when the template cannot be had.
    static Avg* Create(std::optional<std::string> scenarioScriptText, bool bgmChange);

    const std::optional<std::string>& ScenarioScriptText() const { return m_ScenarioScriptText_; }
    bool BgmChange() const { return bgmChange_; }
    /// The music playing when the view started; empty when none was.
    const std::string& PrevBgmName() const { return m_PrevBgmName_; }

    /// Cleared: the music of the start is not played again at the end, bgmChange notwithstanding.
    bool IsEndPlayPrevBGM = true;

    std::string InAnimationFileName() const override { return AnimationFileName; }
    std::string InAnimationTag() const override { return "IN"; }
    std::string OutAnimationFileName() const override { return AnimationFileName; }
    std::string OutAnimationTag() const override { return "OUT"; }

protected:
    /// Makes itself known to AvgPresence.
    void SetUp() override;
    /// Records the music and registers its return, fades it out, raises the canvases.
    void Start() override;

private:
    bool bgmChange_ = true;
    std::string m_PrevBgmName_;
    std::optional<std::string> m_ScenarioScriptText_;
};
