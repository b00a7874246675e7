/*
 * Stands in for a script player with a component that counts frames on an object of its own. Both
 * public calls go through Play and differ in endDelete: when set, the last frame destroys the
 * player object and runs onEnd; otherwise the player stays, idle. The target only supplies the
 * runtime here.
 */
#include "shell/ViewActionScripts.h"

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Runtime.h"

#include <utility>

namespace {

/// Counts its own per-frame steps; at the last one the section has ended.
class SectionStandIn final : public engine::Component {
public:
    SectionStandIn(int frames, std::function<void()> onEnd, bool endDelete)
        : framesLeft_(frames), onEnd_(std::move(onEnd)), endDelete_(endDelete) {}

protected:
    void Update() override {
        // ended_ keeps the end from happening twice while updates go on. Starting from 2, the
        // first step leaves 1 and returns, the second reaches 0 and ends; a start of 0 or less
        // ends on the first step.
        if (ended_ || --framesLeft_ > 0) return;
        ended_ = true;
        if (!endDelete_) return;
        GetRuntime().Destroy(GetObject());
        // The callback is taken out of onEnd_ before it runs, so the member is already empty
        // during the call.
        if (onEnd_) std::exchange(onEnd_, nullptr)();
    }
    // The script's objects go with the player.
    void OnDestroy() override { GetRuntime().Destroy(GetObject()); }

private:
    int framesLeft_;
    std::function<void()> onEnd_;
    bool endDelete_;
    bool ended_ = false;
};

}  // namespace

engine::Component* ViewActionScripts::PlayAndEndDelete(const std::string& fileName, const std::string& tag,
                                                       std::function<void()> onEnd, engine::Object& target) {
    return Play(fileName, tag, std::move(onEnd), true, target);
}

engine::Component* ViewActionScripts::CreatePlayObject(const std::string& fileName, const std::string& tag,
                                                       engine::Object& target) {
    return Play(fileName, tag, nullptr, false, target);
}

engine::Component* ViewActionScripts::Play(const std::string& fileName, const std::string& tag,
                                           std::function<void()> onEnd, bool endDelete, engine::Object& target) {
    engine::Runtime& runtime = target.GetRuntime();
    engine::Object& player = runtime.CreateObject(fileName + "_" + tag, runtime.Find(PlayersRootName));
    return &player.AddComponent<SectionStandIn>(sectionFrames_, std::move(onEnd), endDelete);
}
