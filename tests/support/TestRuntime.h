#pragma once
// A runtime for tests: manual clock (one frame interval per frame), null renderer, 30 fps.

#include "engine/Clock.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"

namespace testing_support {

struct TestRuntime {
    engine::ManualClock clock;
    engine::Runtime runtime{clock, engine::NullRenderer::Instance()};

    void Step(int frames = 1) { runtime.Step(frames); }
    engine::Object& Create(std::string name, engine::Object* parent = nullptr) {
        return runtime.CreateObject(std::move(name), parent);
    }
};

}  // namespace testing_support
