#pragma once
// The marker of a part-break banner: the lane of the broken part, by which banners are drawn in order.

#include "engine/Component.h"

#include <cstdint>

namespace engine {
class Object;
}

class BossPartsBreak final : public engine::Component {
public:
    int32_t line_ = 0;

    /// Draws the banner last among its siblings, then one place earlier for every sibling banner of a
    /// greater lane, so that banners of greater lanes draw in front.
    static void Order(engine::Object& banner);
};
