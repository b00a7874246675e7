#include "engine/TextGeometry.h"

#include "engine/Ref.h"
#include "engine/Runtime.h"
#include "engine/Text.h"

#include <algorithm>

namespace engine {

TextGeometry::TextGeometry(Runtime& runtime) {
    runtime.AddPhaseHook(FramePhase::Late, [this] { Step(); });
}

void TextGeometry::Add(Text& text) { texts_.push_back(&text); }

void TextGeometry::Remove(Text& text) { std::erase(texts_, &text); }

void TextGeometry::Step() {
    // A modifier may change, disable or destroy labels while we walk.
    const std::vector<Ref<Text>> pass(texts_.begin(), texts_.end());
    for (const Ref<Text>& ref : pass)
        if (Text* text = ref.Get(); text && text->IsActiveAndEnabled()) text->RebuildGeometry();
}

}  // namespace engine
