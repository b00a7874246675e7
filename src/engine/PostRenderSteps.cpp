#include "engine/PostRenderSteps.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/PostRenderStep.h"
#include "engine/RenderTexture.h"
#include "engine/Renderer.h"

#include <algorithm>
#include <exception>

namespace engine {

PostRenderSteps::PostRenderSteps(Runtime&) {}

PostRenderSteps::~PostRenderSteps() = default;

void PostRenderSteps::Add(PostRenderStep& step) {
    if (std::find(steps_.begin(), steps_.end(), &step) == steps_.end()) steps_.emplace_back(step);
}

void PostRenderSteps::Remove(PostRenderStep& step) {
    std::erase_if(steps_, [&](const Ref<PostRenderStep>& entry) { return entry.Get() == &step || !entry; });
}

bool PostRenderSteps::Empty() const {
    return std::none_of(steps_.begin(), steps_.end(), [](const Ref<PostRenderStep>& step) { return bool(step); });
}

std::vector<PostRenderStep*> PostRenderSteps::Ordered() const {
    std::vector<const Object*> cameras;
    for (const Ref<PostRenderStep>& step : steps_)
        if (step && std::find(cameras.begin(), cameras.end(), &step->GetObject()) == cameras.end())
            cameras.push_back(&step->GetObject());
    std::vector<PostRenderStep*> ordered;
    for (const Object* camera : cameras)
        for (const auto& component : camera->Components())
            if (auto* step = dynamic_cast<PostRenderStep*>(component.get());
                step && std::find(steps_.begin(), steps_.end(), step) != steps_.end())
                ordered.push_back(step);
    return ordered;
}

void PostRenderSteps::RunStep(PostRenderStep* step, const RenderTexture& source, RenderTexture& destination,
                              Renderer& renderer) {
    // A step may remove another; one that is gone by its turn passes its source on.
    if (std::find(steps_.begin(), steps_.end(), step) == steps_.end()) {
        renderer.Blit(source, destination, nullptr, 0);
        return;
    }
    try {
        step->OnRenderImage(source, destination, renderer);
    } catch (const std::exception& e) {
        Log(LogLevel::Error, step->GetObject().Path() + ": render image: " + e.what());
        renderer.Blit(source, destination, nullptr, 0);
    }
}

bool PostRenderSteps::Run(const RenderTexture& picture, RenderTexture& output, Renderer& renderer) {
    const std::vector<PostRenderStep*> ordered = Ordered();
    if (ordered.empty()) return false;
    for (auto& texture : between_) {
        if (!texture) texture = std::make_unique<RenderTexture>(output.Width(), output.Height());
        texture->Resize(output.Width(), output.Height());
    }
    const RenderTexture* source = &picture;
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        RenderTexture& destination = i + 1 == ordered.size() ? output : *between_[i % 2];
        RunStep(ordered[i], *source, destination, renderer);
        source = &destination;
    }
    return true;
}

}  // namespace engine
