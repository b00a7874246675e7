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

    /// What of the answer was taken.
    struct Applied {
        bool items = false;
        /// The resulting piece, held now; nullptr when the answer carried none the tables know.
        std::shared_ptr<SaveEquipment> result;
    };

    /// The resulting piece as the answer's "UserEquipment" row gives it; nullptr when its id or master
    /// id is no number or the tables lack the master.
    static std::shared_ptr<SaveEquipment> Result(const net::wire::ResponseData& answer);

    /// In this order: the held items from "UserItemList" (a combine, when that is empty, the one
    /// "UserItem"); every chosen piece (ids the user no longer holds are skipped) leaves every team and
    /// the equipment list, except the one that carries the result's id, which takes the result and keeps
    /// its team slots; a result of any other id is added. Without a usable result the chosen pieces stay.
    static Applied Apply(Kind kind, const net::wire::ResponseData& answer, const std::vector<int32_t>& chosenIds);
};
