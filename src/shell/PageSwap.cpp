#include "shell/PageSwap.h"

#include "shell/ViewBase.h"

#include <memory>
#include <utility>

namespace {

/// Starts the page's appear or disappear sequence and waits until it has run or the page is gone.
engine::Routine RunSequence(engine::Ref<ViewBase> page, bool appear) {
    if (!page) co_return;
    auto ran = std::make_shared<bool>(false);
    const auto note = [ran](ViewBase&) { *ran = true; };
    if (appear) {
        page->AddAfterAppearAction(note);
        page->Appear();
    } else {
        page->AddAfterDisappearAction(note);
        page->Disappear();
    }
    while (!*ran && page) co_await engine::NextFrame{};
}

}  // namespace

engine::Routine DisappearAndDetach(engine::Ref<ViewBase> page) {
    co_await RunSequence(page, false);
    if (ViewBase* left = page.Get()) left->GetObject().SetParent(nullptr, false);
}

engine::Routine AppearAndWait(engine::Ref<ViewBase> page) { return RunSequence(std::move(page), true); }
