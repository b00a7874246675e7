#pragma once
// Scripted touches for tests that drive the UI through the event system, one frame per step.

#include "engine/Input.h"
#include "engine/InputServices.h"
#include "engine/ScriptedInputSource.h"
#include "support/TestRuntime.h"

#include <memory>

namespace testing_support {

/// Installs a scripted input source on the test runtime. Each gesture steps the frames it needs.
class PointerScript {
public:
    explicit PointerScript(TestRuntime& test) : test_(test) {
        auto source = std::make_unique<engine::ScriptedInputSource>();
        source_ = source.get();
        test.runtime.Service<engine::InputServices>().GetInput().SetSource(std::move(source));
    }

    engine::ScriptedInputSource& Source() { return *source_; }

    /// Press in one frame, release in the next.
    void Tap(engine::Vector2 at, int finger = 0) {
        source_->Press(at, finger);
        test_.Step();
        source_->Release(finger);
        test_.Step();
    }

    /// Press at `from`, then one frame per move in equal steps to `to`, then release there.
    void Drag(engine::Vector2 from, engine::Vector2 to, int moves = 4, int finger = 0) {
        source_->Press(from, finger);
        test_.Step();
        for (int i = 1; i <= moves; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(moves);
            source_->Move(from + (to - from) * t, finger);
            test_.Step();
        }
        source_->Release(finger);
        test_.Step();
    }

private:
    TestRuntime& test_;
    engine::ScriptedInputSource* source_ = nullptr;
};

}  // namespace testing_support
