#pragma once
// Keyframed node properties, sprite swaps and events over time, played by an Animator. Paths name
// nodes below the animator's object ("Ref_Base/Ref_Icon"; empty: the object itself).

#include "engine/AnimationCurve.h"
#include "engine/AnimationEventReceiver.h"
#include "engine/Asset.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Object;

enum class AnimatedProperty {
    LocalPositionX, LocalPositionY, LocalPositionZ,
    LocalScaleX, LocalScaleY, LocalScaleZ,
    LocalEulerZ,      ///< degrees
    Active,           ///< active above 0.5
    ColorR, ColorG, ColorB, ColorA,  ///< of the node's Graphic
    Alpha,            ///< of the node's first Tintable (graphic, canvas group)
};

struct CurveBinding {
    std::string path;
    AnimatedProperty property = AnimatedProperty::LocalPositionX;
    AnimationCurve curve;
};

struct SpriteKeyframe {
    float time = 0;
    std::shared_ptr<Sprite> sprite;
};

/// Sprites always hold until the next key; they go to the node's first SpriteTarget.
struct SpriteBinding {
    std::string path;
    std::vector<SpriteKeyframe> keys;  ///< sorted by time
};

class AnimationClip : public Asset {
public:
    float length = 0;  ///< seconds
    bool loop = false;
    std::vector<CurveBinding> curves;
    std::vector<SpriteBinding> sprites;
    std::vector<AnimationEvent> events;  ///< sorted by time, each within [0, length]

    /// What normalised time 1 stands for, in seconds: the length, or 1 for a clip of no length.
    float Duration() const { return length > 0 ? length : 1.0f; }
    /// Seconds into the clip at a time since its state began: wrapped for a loop, else clamped.
    float ClipTime(double stateTime) const;
    /// Sets the pose at a clip time on the nodes under root; bindings whose node is missing are skipped.
    void Sample(Object& root, float clipTime) const;
};

}  // namespace engine
