#include "shell/PageSwap.h"

#include "shell/ViewBase.h"

#include <memory>

engine::Routine DisappearAndDetach(engine::Ref<ViewBase> page) {
    if (!page) co_return;
    auto disappeared = std::make_shared<bool>(false);
    page->AddAfterDisappearAction([disappeared](ViewBase&) { *disappeared = true; });
    page->Disappear();
    while (!*disappeared && page) co_await engine::NextFrame{};
    if (ViewBase* left = page.Get()) left->GetObject().SetParent(nullptr, false);
}
