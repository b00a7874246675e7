#pragma once
// The behaviour of the enhancement's result effect object: brings the material scene up to date,
// shows the outcome's banner with its sound, then the notices of what rose, paced by the object's
// animator.

#include "engine/Component.h"
#include "engine/Routine.h"

#include <string_view>

class EnhancementEffect final : public engine::Component {
public:
    static constexpr const char* ClassName = "EnhancementEffect";
    static constexpr const char* SuccessSe = "se_mnu_enhancement_success";
    static constexpr const char* GreatSuccessSe = "se_mnu_enhancement_GreatSuccess";
    /// Where the grid page is looked for.
    static constexpr const char* PageRootPath = "MainAdjustmentCanvas/MainCanvas";
    /// Normalised times of the animator's current state: the banner goes (also the level notice's
    /// replay), and the effect ends.
    static constexpr double BannerEndTime = 0.95;
    static constexpr double EffectEndTime = 0.98;

    /// The result routine has come to its end; the object stays for its owner to remove.
    bool Finished() const { return finished_; }

protected:
    void Start() override;

private:
    void UpdateScene();
    engine::Routine ResultEnumerator();
    /// Shows or hides the first object of the name, this one included; nothing when there is none.
    void SetShown(std::string_view name, bool shown) const;
    /// Whether the animator's current state has played to the normalised time. Without an animator
    /// or a state every wait counts as reached, logged once: it would never end.
    bool Reached(double normalizedTime);
    void Replay();
    void PlaySe(const char* cueName) const;

    bool finished_ = false;
    bool missingAnimatorLogged_ = false;
};
