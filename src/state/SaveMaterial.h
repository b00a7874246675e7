#pragma once
// One held material stack.

#include <cstdint>

class SaveMaterial {
public:
    static constexpr int32_t MAX_NUMBER = 99999;

    int32_t Id = 0;
    int32_t MaterialId = 0;
    int32_t Number = 0;
};
