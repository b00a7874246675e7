#pragma once
// The answer to a combine or a transform of equipment, taken into the user's possession.

#include "state/SaveEquipment.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace net::wire {
struct ResponseData;
}

class AlchemyAnswer {
public:
    enum class Kind { Combine, Transform };

    /// The resulting piece as the answer's "UserEquipment" row gives it; nullptr (logged) when its id
    /// is no positive number, its master id no number or one the tables lack.
    static std::shared_ptr<SaveEquipment> Result(const net::wire::ResponseData& answer);

    /// In this order: the held items take "UserItemList" when it has rows (a combine, else the one
    /// "UserItem"; rows whose item id or number is no number are skipped); every chosen piece the user
    /// still holds leaves every team and the equipment list, except the one with the result's id, which
    /// takes the result in place and keeps its team slots; a result of any other id is added. Without a
    /// result (Result gives nullptr) every chosen piece goes and nothing is added: the server has spent
    /// them. Returns the result.
    static std::shared_ptr<SaveEquipment> Apply(Kind kind, const net::wire::ResponseData& answer,
                                                const std::vector<int32_t>& chosenIds);
};
