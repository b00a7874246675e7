/*
 * Keeps one registered source pointer and falls back to a shared default that reports zeros while
 * it is null.
 */
#include "shell/ActionPointSource.h"

namespace {

ActionPointSource*& Registered() {
    static ActionPointSource* source = nullptr;
    return source;
}

}  // namespace

void SetActionPointSource(ActionPointSource* source) { Registered() = source; }

ActionPointSource& GetActionPointSource() {
    static ActionPointSource none;
    return Registered() ? *Registered() : none;
}
