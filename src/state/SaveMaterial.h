#pragma once
// One held material stack.

#include <cstdint>

class MasterMaterial;
namespace net::wire { struct UserMaterial; }

/// The members that read master rows are defined in state_possession, which links the master data.
class SaveMaterial {
public:
    static constexpr int32_t MAX_NUMBER = 99999;

    SaveMaterial() = default;
    explicit SaveMaterial(const net::wire::UserMaterial& row);

    /// The row of MaterialId; throws std::out_of_range when the material table lacks it.
    const ::MasterMaterial& MasterMaterial() const;

    int32_t Id = 0;
    int32_t MaterialId = 0;
    int32_t Number = 0;
};
