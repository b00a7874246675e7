/*
 * Chooses the opening animation by the shape of the main canvas, then on each update starts the
 * music if none is playing and closes the view once the animation has played through.
 */
#include "content/download/DownloadAnim.h"

#include "content/SoundManager.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"

DownloadAnim* DownloadAnim::Create(engine::Object* parent, std::function<void()> endAction) {
    engine::Vector2 canvas{};
    if (engine::Runtime* runtime = engine::Runtime::Current())
        if (const engine::Object* main = runtime->Find("MainCanvas"))
            if (const auto* rect = main->GetComponent<engine::RectTransform>()) canvas = rect->Size();
    DownloadAnim* view = CreateView<DownloadAnim>(BundlePath, TemplateFor(canvas.x, canvas.y), parent);
    if (!view) return nullptr;
    view->Prepare(BundlePath, std::move(endAction));
    if (SoundManager* sound = SoundManager::Instance()) sound->StopBgm(0.5f);
    return view;
}

const char* DownloadAnim::TemplateFor(float width, float height) {
    // A height of 0, as when no canvas was found, takes the narrow template and avoids the
    // division. 1920 by 1080 gives 1.78 and the wide one, 1024 by 768 gives 1.33 and the narrow
    // one.
    return height > 0 && width / height > WideAspect ? WideTemplate : NarrowTemplate;
}

void DownloadAnim::Update() {
    if (SoundManager* sound = SoundManager::Instance(); sound && !sound->IsPlayingBgm()) sound->PlayBgm(Music, 0, 0);
    DownloadOpeningView::Update();
    if (AnimationPlayedThrough()) Close();
}

void DownloadAnim::LateUpdate() { GetObject().SetLocalScale({1, 1, 1}); }
