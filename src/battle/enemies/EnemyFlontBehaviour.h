#pragma once
// An enemy's line priority: the height of its body image, taken when it first runs.

#include "engine/Component.h"

#include <cstdint>

class EnemyFlontBehaviour final : public engine::Component {
public:
    int32_t LinePriority() const { return linePriority_; }
    void SetLinePriority(int32_t priority) { linePriority_ = priority; }

protected:
    void Start() override;

private:
    int32_t linePriority_ = 0;
};
