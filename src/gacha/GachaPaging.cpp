/*
 * Decides frame by frame whether the banner pages turn, timing from the last drag, turn or
 * restart.
 */
#include "gacha/GachaPaging.h"

GachaPaging::Step GachaPaging::Frame(bool detailAnim, bool pagesActive, bool dragging, float now) {
    if (!detailAnim || !pagesActive) return Step::Wait;
    if (dragging) {
        lastTime_ = now;
        return Step::Wait;
    }
    if (now - lastTime_ <= TurnAfterSeconds) return Step::Wait;
    lastTime_ = now;
    return Step::Turn;
}
