#pragma once
// The jump that carries a party member between its panel and the sub-member position during a swap; it
// calls back when it lands, then stands exactly on the target and removes itself.

#include "battle/flow/JumpArcMover.h"

class MemberChangeBehaviour final : public JumpArcMover {
public:
    MemberChangeBehaviour() : JumpArcMover(true) {}
};
