// The ledger's rule of an alchemy combine: ten distinct pieces of one rarity that may enter it, the
// cost of their rarity in glint, the nine that do not survive gone from the possession and every
// team, the survivor combined once. The server keeps the piece its answer names, one of the ten; a
// lost answer keeps the first sent.
#include "SoakLedger.h"

#include "SoakWireValues.h"

#include <algorithm>
#include <set>

namespace app_test {
namespace {

using nlohmann::json;

// Combine takes exactly this many ids. The choosing methods use the same number as the least a
// rarity must hold.
constexpr std::size_t CombinedPieces = 10;
constexpr const char* CombineCost = "ALCHEMY_COMBINE_EQUIPMENT_COST_";

}  // namespace

// A worn piece passes, since Combine clears its team places itself. An id of 0 is refused because
// 0 is also what an emptied team place holds.
bool SoakLedger::Combinable(const Piece& piece) const {
    const SoakEquipmentRow* master = tables_.Equipment(piece.equipmentId);
    return master && piece.id != 0 && piece.combined == 0 && !master->enhanceOnly && !piece.locked;
}

// The ids of a rarity keep the order of pieces_, which decides the ten that KeptForAlchemy picks.
// Combinable has already found the master row, so it can be read here without another null check.
std::map<std::int64_t, std::vector<std::int64_t>> SoakLedger::CombinableByRarity() const {
    std::map<std::int64_t, std::vector<std::int64_t>> byRarity;
    for (const Piece& piece : pieces_)
        if (Combinable(piece)) byRarity[tables_.Equipment(piece.equipmentId)->rarity].push_back(piece.id);
    return byRarity;
}

// A rarity that stays lists all its combinable ids, not just ten, so the caller picks which to
// send. Each cost is held against the whole glint by itself: with 500 glint and two rarities at
// 400, both stay although one combine uses up what the other needs.
std::map<std::int64_t, std::vector<std::int64_t>> SoakLedger::CombinablePieces() const {
    auto byRarity = CombinableByRarity();
    std::erase_if(byRarity, [&](const auto& entry) {
        return entry.second.size() < CombinedPieces || Glint() < static_cast<std::int64_t>(tables_.ConstantOfRarity(CombineCost, entry.first));
    });
    return byRarity;
}

// Glint plays no part here, so ten pieces are kept even while their combine can't be paid yet.
// With 12 pieces of rarity 1 and 12 of rarity 2, the first ten of rarity 1 are kept; with 9 of
// each, none.
std::set<std::int64_t> SoakLedger::KeptForAlchemy() const {
    const auto byRarity = CombinableByRarity();
    // The map runs from the lowest rarity up, so the first of the largest wins a tie.
    const auto largest = std::max_element(byRarity.begin(), byRarity.end(),
                                          [](const auto& a, const auto& b) { return a.second.size() < b.second.size(); });
    // The end test has to come first: with no combinable piece the map is empty and there is no
    // group to measure.
    if (largest == byRarity.end() || largest->second.size() < CombinedPieces) return {};
    return {largest->second.begin(), largest->second.begin() + CombinedPieces};
}

std::int64_t SoakLedger::GlintKeptForAlchemy() const {
    const std::set<std::int64_t> kept = KeptForAlchemy();
    if (kept.empty()) return 0;
    // The kept pieces share one rarity, so one of them is enough to name the cost. The search
    // finds it because KeptForAlchemy took the id from pieces_ itself.
    const auto piece = std::find_if(pieces_.begin(), pieces_.end(), [&](const Piece& held) { return held.id == *kept.begin(); });
    return static_cast<std::int64_t>(tables_.ConstantOfRarity(CombineCost, tables_.Equipment(piece->equipmentId)->rarity));
}

// An empty text means the combine is allowed; otherwise it is the reason of the first check that
// fails. Nothing is changed, so it can be asked before Combine books anything.
std::string SoakLedger::CombineRefusal(const SoakCall& call) const {
    const std::vector<std::int64_t> ids = WireNumbers(WireList(call.body, "UserEquipmentIds"));
    if (ids.size() != CombinedPieces || std::set<std::int64_t>(ids.begin(), ids.end()).size() != ids.size())
        return std::to_string(ids.size()) + " pieces sent, or one twice";
    // 0 stands for no rarity read yet: the first piece sets it and the later ones are held against
    // it.
    std::int64_t rarity = 0;
    for (const std::int64_t id : ids) {
        const auto piece = std::find_if(pieces_.begin(), pieces_.end(), [&](const Piece& held) { return held.id == id; });
        if (piece == pieces_.end() || !Combinable(*piece)) return "piece " + std::to_string(id) + " may not enter an alchemy";
        const std::int64_t its = tables_.Equipment(piece->equipmentId)->rarity;
        if (rarity != 0 && its != rarity) return "piece " + std::to_string(id) + " of another rarity";
        rarity = its;
    }
    const auto cost = static_cast<std::int64_t>(tables_.ConstantOfRarity(CombineCost, rarity));
    if (Glint() < cost) return "a cost of " + std::to_string(cost) + " glint with " + std::to_string(Glint());
    return {};
}

// A refused call leaves the ledger as it was. After that the survivor is settled, the cost taken,
// the other nine removed and the answer compared, in that order.
void SoakLedger::Combine(const SoakCall& call, const json* payload) {
    if (const std::string refusal = CombineRefusal(call); !refusal.empty()) {
        Object(call, "combined though " + refusal);
        return;
    }
    const std::vector<std::int64_t> ids = WireNumbers(WireList(call.body, "UserEquipmentIds"));
    std::int64_t survivor = ids.front();
    if (payload) {
        const json row = WireObject(*payload, "UserEquipment");
        survivor = WireNumber(row, "id");
        // This return protects the steps below: with a survivor outside the ten, the loop would
        // remove all the pieces sent.
        if (std::find(ids.begin(), ids.end(), survivor) == ids.end()) {
            Object(call, "the survivor " + row.dump() + " is none of the pieces sent");
            return;
        }
        if (WireNumber(row, "combine_cnt") != 1) Object(call, "the survivor answered as " + row.dump());
    }
    // The rarity is read before the loop, because the first piece sent may be one of the nine that
    // go.
    const auto first = std::find_if(pieces_.begin(), pieces_.end(), [&](const Piece& held) { return held.id == ids.front(); });
    const std::int64_t rarity = tables_.Equipment(first->equipmentId)->rarity;
    AddStack(items_, GlintItem, -static_cast<std::int64_t>(tables_.ConstantOfRarity(CombineCost, rarity)));
    for (const std::int64_t id : ids) {
        if (id == survivor) continue;
        std::erase_if(pieces_, [&](const Piece& held) { return held.id == id; });
        // 0 empties the place in a team. The survivor's id is skipped above, so a team that wears
        // it keeps it.
        for (Slot& team : slots_) std::replace(team.pieces.begin(), team.pieces.end(), id, std::int64_t{0});
    }
    // From here on Combinable refuses this piece, so it can't enter a second combine.
    std::find_if(pieces_.begin(), pieces_.end(), [&](const Piece& held) { return held.id == survivor; })->combined = 1;
    if (payload)
        for (const json& row : WireList(*payload, "UserItemList"))
            if (WireNumber(row, "number") != ItemCount(WireNumber(row, "item_id")))
                Object(call, "item answered as " + row.dump() + ", the ledger holds " + std::to_string(ItemCount(WireNumber(row, "item_id"))));
}

}  // namespace app_test
