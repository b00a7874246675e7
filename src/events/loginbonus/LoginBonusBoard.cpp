/*
 * Runs the base set-up first, then gives the sheet its own state animation.
 */
#include "events/loginbonus/LoginBonusBoard.h"

#include "ui/StateAnimationBehaviour.h"

void LoginBonusBoard::SetUp() {
    ViewBase::SetUp();
    auto& animation = GetObject().AddComponent<StateAnimationBehaviour>();
    animation.SetIsMotionEndDestroy(false);
    animation.SetBool(false);
}
