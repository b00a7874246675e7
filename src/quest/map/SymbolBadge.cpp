/*
 * Builds a badge from a bundle's template and lets it leave by playing one animator state to its
 * end.
 */
#include "quest/map/SymbolBadge.h"

#include "quest/map/AnimatorStatePlay.h"

SymbolBadge* SymbolBadge::Create(const std::string& bundlePath, const std::string& templatePath) {
    return CreateView<SymbolBadge>(bundlePath, templatePath);
}

engine::Routine SymbolBadge::DisappearEnumerator() { return PlayAnimatorStateToEnd(&GetObject(), "Out"); }
