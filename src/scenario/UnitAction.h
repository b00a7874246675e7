#pragma once
// The item pictures of a story scene: "<unit=" shows a thumbnail on the unit layer, fades, cuts or
// slides it in and out, moves, shakes and scales it and changes its opacity.

#include "engine/Ref.h"
#include "engine/Result.h"
#include "scenario/ScenarioUtility.h"
#include "scenario/actions/BaseAction.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Object;
}

/// On the scenario view's root. Pictures come from "Download/Item/Pack_" + name and are lent to the
/// view; unit names are unique among the pictures shown. Main thread only.
class UnitAction : public ScenarioScript::BaseAction {
public:
    static constexpr const char* PictureName = "Unit";
    static constexpr const char* PictureFile = "/Image/thum_205x115.png";
    /// A slide-out ends this far from the layer's centre plus half the picture's width.
    static constexpr float SlideOutEdge = 568;

    /// One shown picture.
    struct UnitListClass {
        std::string fileName;
        engine::Ref<engine::Object> img;
    };

    /// The "<unit=" piece. A malformed number or a picture that cannot be had abandons the command
    /// (logged).
    void DoAction(const std::string& cmdMessage);
    /// Every picture off at once.
    void UnitDestroy();
    /// Every picture faded to 0 over time, linear; each goes when its own fade ends.
    void UnitFadeDestroy(float time);
    /// The end of a fade the runner waits for.
    void FadeEnd();

    const std::vector<UnitListClass>& UnitLists() const { return m_UnitLists_; }

private:
    engine::Result<void> Run(const std::string& cmdMessage);
    void GetSelectUnit(const std::string& name);
    engine::Result<void> UnitDisplay(const std::string& type, const std::string& name);
    engine::Result<void> UnitHide(const std::string& type);
    engine::Result<void> UnitMove();
    engine::Result<void> UnitShake();
    engine::Result<void> UnitScale();
    engine::Result<void> UnitAlpha();
    /// The picture of the unit under the hub's unit layer; a failure when its bundle or sprite cannot
    /// be had.
    engine::Result<engine::Object*> LoadUnitFile(const std::string& name);
    /// Destroys the picture and drops its entry, wherever the entry is in the list then.
    void UnitRemove(const engine::Ref<engine::Object>& picture);
    /// The picture of m_SelectIndex; nullptr when none is selected.
    engine::Object* Selected() const;
    /// The end of a fade or slide: that picture goes, whatever commands ran meanwhile.
    std::function<void()> RemoveLater(engine::Object& picture);

    ScenarioUtility::Params m_commands_;
    std::vector<UnitListClass> m_UnitLists_;
    std::int32_t m_SelectIndex_ = -1;
};
