#pragma once
// A textured strip stretched between two end markers of its parent, whose texture flows along it
// every frame.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {
class Object;
class RawImage;
}  // namespace engine

class TreasureHunt_RoadLine final : public engine::Component {
public:
    /// Local x the start marker takes for SetStartRoadPos and the end marker for SetFinalStepPos.
    static constexpr float RoadEdgeX = 295;

    /// Set to 1 every frame; not read.
    float rate = 1;
    /// Horizontal texture offset; in (-1, 0].
    float UvSc = 0;
    /// Texture widths the texture moves per frame (frames, not seconds).
    float UvSpeed = 0;
    engine::Ref<engine::Object> startPos;
    engine::Ref<engine::Object> endPos;
    engine::Vector3 defaultStartPos;
    engine::Vector3 defaultEndPos;
    std::string TextureName;
    /// Cleared when the texture wraps.
    bool signalFunc = false;
    /// Not run.
    std::function<void()> StartFunc;
    /// Run every frame after the texture moved, when set.
    std::function<void()> Func;

    /// Width |e - s| and place (s + e) / 2 from the markers' local positions; height kept.
    void CorrectIndicatingLine();
    /// Both markers back to their defaults, then the line.
    void ResetPos();
    /// End marker to local x -295, then the line.
    void SetFinalStepPos();
    /// The line drawn from a start marker at local x 295; the marker itself goes back to its default.
    void SetStartRoadPos();
    /// Width 0: the line is hidden.
    void VerticalWidthClear();

    /// The raw image on the line's object, looked up once; nullptr without one.
    engine::RawImage* image();
    float OriginalWidth() const { return originalWidth; }
    static engine::Vector3 ToVector3(engine::Vector2 v) { return {v.x, v.y, 0}; }
    /// The unit normal (-a.y, a.x) of a path at current, a = (previous - current) + (current - next)
    /// of the neighbours given; (0, 0) when a is zero.
    static engine::Vector2 CalcNormal(std::optional<engine::Vector2> previous, engine::Vector2 current,
                                      std::optional<engine::Vector2> next);

    void ReadFields(const engine::FieldReader& fields) override;
    void WriteFields(engine::FieldWriter& fields) const override;

protected:
    void SetUp() override;
    void LateUpdate() override;

private:
    float originalWidth = 0;
    engine::Ref<engine::RawImage> imageCache;
    bool imageLooked_ = false;
};
