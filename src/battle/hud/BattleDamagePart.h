#pragma once
// The common set-up of a pop-up's digit, miss sign or label: attached under the pop-up's "Move/Scale",
// placed, given its picture and the pop-up material, and started invisible.

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "script/TvBehaviour.h"

#include <cstddef>
#include <string>

namespace engine {
class Image;
class Object;
}  // namespace engine

class BattleDamagePart : public TvBehaviour {
public:
    /// The pop-up's "Scale" once attached; none before.
    engine::Ref<engine::Object> m_Root;

protected:
    /// Steps 1 to 3 of every set-up: parent under root's "Move/Scale", local position and scale (z
    /// scale 1), the picture at its native size, the material, alpha 0. False without "Move/Scale".
    bool Attach(engine::Object& root, engine::Vector3 position, float scale, const std::string& picture);
    /// The child "Image"; nullptr when the template lacks it.
    engine::Image* PartImage() const;
    /// The image's colour with the alpha, times alphaScale as a whole, as its material copy's colour.
    void SetPartAlpha(float alpha, float alphaScale = 1);
    /// The next frame half of InStartAlpha, the frame after all of it; both times alphaScale.
    engine::Routine ShowIn(float alphaScale);
    /// The slot vector of DamageOffsetVector, raised by totalOffset; counter is clamped to the slots.
    static engine::Vector3 DamageEntryVector(int counter, float totalOffset);
    static std::size_t Slot(int counter);
    /// A local move of the object by v over InTime with InMoveEaseType.
    void MoveIn(engine::Vector3 v);
    /// A fade of the object to alpha 1 over InTime with InFadeEaseType.
    void FadeIn();

    void TvStart() override {}
    void TvUpdate() override {}
    void TvDestroy() override { m_Root = {}; }
};
