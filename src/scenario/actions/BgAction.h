#pragma once
// The backgrounds of a story scene: "<bg=" shows, cross-fades, cuts, hides, moves, shakes and scales the
// background picture and its overlay, changes its alpha, lays the night overlay on the scene and
// switches the sepia look of a reminiscence, which also covers the standing characters.

#include "engine/Ref.h"
#include "engine/Result.h"
#include "scenario/ScenarioUtility.h"
#include "scenario/actions/BaseAction.h"

#include <memory>
#include <string>

namespace engine {
class Object;
}

namespace ScenarioScript {

/// One background: the picture "Background" and its overlay, a child of the picture.
struct BgListClass {
    std::string fileName;
    engine::Ref<engine::Object> img;
    engine::Ref<engine::Object> overImg;
    /// The alpha last set by the alpha command, 0 to 1.
    float alpha = 1;
};

/// On the scenario view's root. Pictures come from "Download/BgPicture/Pack_" + name and are lent to
/// the view. Main thread only.
class BgAction : public BaseAction {
public:
    static constexpr const char* NotFoundLog = "!!!----------- Not found BG Data. ----------------!!!";
    static constexpr const char* PictureName = "Background";
    static constexpr const char* PictureFile = "/image.png";
    static constexpr const char* BackAreaName = "BgImageBackArea";
    static constexpr const char* MiddleAreaName = "BgImageMiddleArea";
    static constexpr const char* CharaAreaName = "CharImageArea";
    static constexpr const char* NightName = "bg_night";
    /// Templates are named without ".prefab".
    static constexpr const char* NightTemplate = "/FrontNight";
    static constexpr const char* NightBundle = "Download/UiParts/Pack_BgPictureNight";
    static constexpr const char* SepiaBundle = "Download/UiParts/Pack_Reminiscence";
    static constexpr const char* SepiaTemplate = "Download/UiParts/Pack_Reminiscence/Reminiscence";
    static constexpr const char* SepiaName = "SysSepiaFront";
    static constexpr const char* MaskMaterialPrefix = "CharaImageMaskMaterial";
    static constexpr const char* DefaultMaterial = "Download/Other/Pack_Material/DefaultUIMaterial.mat";
    static constexpr const char* SepiaMaterial = "Download/Other/Pack_Material/DefaultUIMaterialSepia.mat";

    /// The "<bg=" piece. A missing key or a malformed number abandons the command (logged).
    void DoAction(const std::string& cmdMessage);
    /// While the sepia look is on, every active image under the back backgrounds and the characters
    /// takes it: a character mask material gets "_Sepia" 1, any other image the sepia material. The
    /// character display calls it after building a picture.
    void SetSepia();
    bool IsSepia() const { return IsSepia_; }
    /// Every background off at once: the shown and the incoming one with their overlays.
    void BgDestroy();
    /// Every background faded out over time, linear; each is destroyed and forgotten when its fade ends.
    void BgFadeDestroy(float time);

    /// The "bg" of the last display command.
    const std::string& BGName() const { return BGName_; }
    /// The background shown; nullptr when none.
    const BgListClass* Shown() const { return bgLists_.get(); }
    /// The incoming background of a cross-fade; nullptr when none runs.
    const BgListClass* Incoming() const { return bgSubLists_.get(); }

private:
    engine::Result<void> Run(const std::string& cmdMessage);
    engine::Result<void> Display(const std::string& type);
    void Hide(const std::string& type, float time);
    engine::Result<void> MoveBg();
    engine::Result<void> ShakeBg();
    engine::Result<void> ScaleBg();
    engine::Result<void> AlphaBg();
    engine::Result<void> BgTime();
    /// The shown picture gives way to the incoming one.
    void BgChange();
    /// The picture (and overlay, with "puton") of the command's "bg" under the parent; none on a failure.
    std::unique_ptr<BgListClass> LoadBackground(engine::Object& parent, const std::string& name);
    /// The picture of the resource under the parent; nullptr (logged) when it cannot be had.
    engine::Object* LoadBgFile(engine::Object& parent, const std::string& name, bool withGroup);
    /// Lends the bundle to the scenario view; a bundle that cannot be lent is logged.
    void Lend(const std::string& bundlePath) const;
    engine::Object* Named(const char* name) const;
    void EndSepia();
    /// Gives every active image under the back backgrounds and the characters the look.
    void ApplyLook(bool sepia);
    void DestroyBackground(std::unique_ptr<BgListClass>& background);
    /// Fades the picture's tree to 0; at the end it is destroyed and forgotten, wherever it is held then.
    void FadeAway(const BgListClass& background, float time);
    void Forget(const engine::Object* picture);

    ScenarioUtility::Params m_commands_;
    std::unique_ptr<BgListClass> bgLists_;
    std::unique_ptr<BgListClass> bgSubLists_;
    std::string BGName_;
    bool IsSepia_ = false;
};

}  // namespace ScenarioScript
