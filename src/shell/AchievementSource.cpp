/*
 * Keeps one registered source pointer, not owned, and falls back to a shared default object while
 * it is null.
 */
#include "shell/AchievementSource.h"

namespace {

AchievementSource*& Registered() {
    static AchievementSource* source = nullptr;
    return source;
}

}  // namespace

void SetAchievementSource(AchievementSource* source) { Registered() = source; }

AchievementSource& GetAchievementSource() {
    static AchievementSource none;
    return Registered() ? *Registered() : none;
}
