/*
 * Applies a one-time offset and scale to the pictures whose name is the prefix plus ResouceName,
 * as soon as such an object exists. Start tries first and LateUpdate repeats the test each frame
 * until Adjust has run. Several of these components can share one object, so they count each other
 * through done_ to decide which one removes that object.
 */
#include "gacha/GachaContentsFixPosition.h"

#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "gacha/Gacha.h"

#include <vector>

namespace {

void CollectNamed(engine::Object& object, const std::string& name, std::vector<engine::Object*>& found) {
    if (object.Name() == name) found.push_back(&object);
    for (engine::Object* child : object.Children()) CollectNamed(*child, name, found);
}

}  // namespace

void GachaContentsFixPosition::ReadFields(const engine::FieldReader& fields) {
    fields.Read("ResouceName", ResouceName);
    fields.Read("OffsetPos", OffsetPos);
    fields.Read("Scale", Scale);
}

void GachaContentsFixPosition::WriteFields(engine::FieldWriter& fields) const {
    fields.Write("ResouceName", ResouceName);
    fields.Write("OffsetPos", OffsetPos);
    fields.Write("Scale", Scale);
}

int GachaContentsFixPosition::Remaining() const {
    int remaining = 0;
    // A removal is queued until the end of the frame; the flag counts it at once.
    for (const GachaContentsFixPosition* fix : GetObject().GetComponents<GachaContentsFixPosition>())
        if (!fix->done_) ++remaining;
    return remaining;
}

bool GachaContentsFixPosition::TargetPresent() const { return GetRuntime().Find(TargetPrefix + ResouceName) != nullptr; }

void GachaContentsFixPosition::Start() {
    if (ResouceName.empty()) {
        // With no name there is nothing to wait for, so the component retires without moving
        // anything.
        Finish(Remaining());
        return;
    }
    if (TargetPresent()) Adjust();
}

void GachaContentsFixPosition::LateUpdate() {
    if (!done_ && TargetPresent()) Adjust();
}

void GachaContentsFixPosition::Adjust() {
    // Counted before Finish sets done_, so this component is included and 1 means it is the last.
    const int remaining = Remaining();
    std::vector<engine::Object*> targets;
    if (Gacha* scene = Gacha::Instance()) CollectNamed(scene->GetObject(), TargetPrefix + ResouceName, targets);
    for (engine::Object* target : targets) {
        // The offset is added but the scale replaced: x 10 with offset 5 becomes 15, while Scale 2
        // gives 2 whatever stood before. A second run would shift the picture again, which done_
        // prevents.
        target->SetLocalPosition(target->LocalPosition() + engine::Vector3{OffsetPos.x, OffsetPos.y, 0});
        target->SetLocalScale({Scale, Scale, 1});
    }
    Finish(remaining);
}

void GachaContentsFixPosition::Finish(int remaining) {
    if (done_) return;
    done_ = true;
    engine::Runtime& runtime = GetRuntime();
    if (remaining == 1) runtime.Destroy(GetObject());
    else runtime.Destroy(*this);
}
