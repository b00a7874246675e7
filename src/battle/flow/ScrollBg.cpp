/*
 * Moves one background layer by the ground's distance times its parallax share, plus its own
 * drift. Depending on the mode, Scroll shifts either the object's local x or the texture's UV
 * offset. SetUp picks the material from the same mode, so the fields have to be read before it
 * runs.
 */
#include "battle/flow/ScrollBg.h"

#include "content/AssetBundleCache.h"
#include "engine/Fields.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RawImage.h"
#include "shell/TimeUtil.h"

#include <cmath>
#include <string>

float ScrollBg::ConstantScrollSpeedPerFrame() const { return constantScrollSpeed * TimeUtil::AnimationTimestep(); }

void ScrollBg::Scroll(float groundPerFrame) {
    const float drift = ConstantScrollSpeedPerFrame();
    if (mode == ScrollBgMode::Position) {
        engine::Object& object = GetObject();
        engine::Vector3 position = object.LocalPosition();
        position.x -= groundPerFrame * speedScaleForGroundScroll + drift;
        // Adding the whole span keeps the overshoot, so the loop shows no jerk: with start 960 and
        // end -960, x = -963 becomes 957, not 960.
        if (position.x <= loopEndPointX) position.x += loopStartPointX - loopEndPointX;
        object.SetLocalPosition(position);
    } else if (mode == ScrollBgMode::UV) {
        auto* raw = dynamic_cast<engine::RawImage*>(Image());
        if (!raw || !raw->GetTexture() || raw->GetTexture()->width <= 0) return;
        const float width = static_cast<float>(raw->GetTexture()->width);
        float distance = groundPerFrame * speedScaleForGroundScroll / width;
        // Compared in units per frame, before the division by width: at a step of 0.02, a speed of
        // 3 gives 0.06 and no drift, a speed of 10 gives 0.2 and drifts.
        if (drift > MinUvDrift) distance += drift / width;
        // Dropping whole turns keeps the offset small, so tiny steps are not lost to float
        // rounding.
        raw->SetUvRect({std::fmod(raw->UvRect().x + distance, 1.0f), 0, 1, 1});
    }
}

void ScrollBg::SetUp() {
    if (engine::Graphic* image = Image())
        image->SetMaterial(AssetBundleCache::GetMaterial(mode == ScrollBgMode::UV ? ScrollMaterial : DefaultMaterial));
}

engine::Graphic* ScrollBg::Image() {
    if (!image_) image_ = GetComponent<engine::Graphic>();
    return image_.Get();
}

void ScrollBg::ReadFields(const engine::FieldReader& fields) {
    if (int32_t value = 0; fields.Read("mode", value)) {
        // Checked before the cast: 0 to 3 pass, while 7 is logged and leaves the mode as it was.
        if (value >= 0 && value <= static_cast<int32_t>(ScrollBgMode::UV_SHAKE))
            mode = static_cast<ScrollBgMode>(value);
        else
            engine::Log(engine::LogLevel::Warning,
                        GetObject().Path() + ": scroll layer of unknown mode " + std::to_string(value) + " stays");
    }
    fields.Read("speedScaleForGroundScroll", speedScaleForGroundScroll);
    fields.Read("constantScrollSpeed", constantScrollSpeed);
    fields.Read("loopStartPointX", loopStartPointX);
    fields.Read("loopEndPointX", loopEndPointX);
}

void ScrollBg::WriteFields(engine::FieldWriter& fields) const {
    fields.Write("mode", static_cast<int32_t>(mode));
    fields.Write("speedScaleForGroundScroll", speedScaleForGroundScroll);
    fields.Write("constantScrollSpeed", constantScrollSpeed);
    fields.Write("loopStartPointX", loopStartPointX);
    fields.Write("loopEndPointX", loopEndPointX);
}
