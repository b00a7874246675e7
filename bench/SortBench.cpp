// The list screens' rebuild: reading a menu's stored option and sorting 3,000 owned characters or
// 3,000 owned pieces of equipment by it, for every order.

#include "content/MasterChara.h"
#include "content/MasterData.h"
#include "content/MasterEquipment.h"
#include "engine/Log.h"
#include "state/PlayerCaches.h"
#include "state/SaveData.h"
#include "state/SaveEquipment.h"
#include "state/possession/SaveCharacter.h"
#include "ui/CharacterSortingOption.h"
#include "ui/EquipmentSortingOption.h"
#include "ui/SaveSortingOrder.h"
#include "ui/SortingOptionJson.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

namespace {

using Menu = SortingMenuNumber;

// With 3,000 owned items over 200 master rows, about 15 items share each row, so equal sort values
// such as rarity are common.
constexpr int32_t Owned = 3000;
constexpr int32_t MasterRows = 200;

/// A fixed sequence, so that every run sorts the same lists.
struct Sequence {
    uint32_t state = 12345;
    // Unsigned arithmetic wraps at 32 bits by definition. The low eight bits are dropped because
    // they repeat in short cycles in a generator of this kind. The result lies in 0 to below - 1,
    // so below must be positive. The first step turns 12345 into 87628868; shifted that is 342300,
    // and Next(4) gives 0, hence a first rarity of 1.
    int32_t Next(int32_t below) {
        state = state * 1664525u + 1013904223u;
        return static_cast<int32_t>((state >> 8) % static_cast<uint32_t>(below));
    }
};

// Clears both stores before filling them, because the owned lists are appended to and the
// benchmarks call this repeatedly. Both kinds of item are generated whichever list is sorted. The
// draws share one sequence, so adding or removing one changes the values that follow it.
void GenerateOwnedLists() {
    MasterData::Reset();
    SaveData::Reset();
    Sequence random;
    for (int32_t id = 1; id <= MasterRows; ++id) {
        MasterChara::Columns columns;
        columns.id = id;
        columns.rarity = static_cast<Rarity>(random.Next(4) + 1);
        columns.attack_type = static_cast<AttackType>(random.Next(4) + 1);
        columns.attack_range = static_cast<AttackRange>(random.Next(4) + 1);
        MasterData::charaList().insert_or_assign(id, std::make_shared<MasterChara>(columns));
        MasterData::equipmentList().insert_or_assign(
            id, std::make_shared<MasterEquipment>(id, id, "", static_cast<EquipmentCategory>(random.Next(10) + 1),
                                                  static_cast<Rarity>(random.Next(4) + 1),
                                                  static_cast<AttackType>(random.Next(4) + 1), 1, 2, 1, 2, 1, 2, 10, 5,
                                                  0, 0.0f, 100, 100, 10, 50, 0, "", 0));
    }
    for (int32_t n = 0; n < Owned; ++n) {
        auto character = std::make_shared<SaveCharacter>();
        character->id = random.Next(1000000);
        // Adding 1 gives 1 to 200, exactly the ids inserted above, so each owned character has its
        // master row; equipment_id below follows the same rule.
        character->chara_id = random.Next(MasterRows) + 1;
        character->attribute = static_cast<Attribute>(random.Next(4) + 1);
        character->lv = random.Next(100) + 1;
        character->hp = random.Next(5000);
        character->attack = random.Next(2000);
        character->defense = random.Next(2000);
        SaveData::CharacterList().push_back(character);
        auto piece = std::make_shared<SaveEquipment>();
        piece->id = random.Next(1000000);
        piece->equipment_id = random.Next(MasterRows) + 1;
        piece->level = random.Next(50) + 1;
        piece->hp = random.Next(500);
        piece->attack = random.Next(500);
        piece->defense = random.Next(500);
        piece->skill_level = random.Next(10) + 1;
        SaveData::EquipmentList().push_back(piece);
    }
}

/// Stores the state's order as the menu's option, then sorts the owned list the way its screen does.
template <typename Option, typename Sorted>
void SortUnderStoredOrder(benchmark::State& state, const char* key, Sorted sorted) {
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    GenerateOwnedLists();
    Option option = Option::Defaults();
    // The benchmark argument is cast to whichever order type the option uses, so one template
    // serves both menus. The other fields keep their defaults.
    option.SortingOrder = static_cast<decltype(option.SortingOrder)>(state.range(0));
    // The option reaches the sort only through this stored text, as the callback receives just the
    // store. The key therefore has to belong to the menu that the callback asks for.
    PlayerCaches::SetString(key, SortingOptionJson::Write(option));
    // The whole call is timed, and DoNotOptimize keeps the compiler from discarding the unused
    // result.
    for (auto _ : state) benchmark::DoNotOptimize(sorted(SaveSortingOrder::Instance()));
    // Clears the stored option and both lists, so the next order starts without them.
    PlayerCaches::Reset();
    SaveData::Reset();
    MasterData::Reset();
    engine::SetLogSink({});
}

void BM_SortedCharacterList(benchmark::State& state) {
    SortUnderStoredOrder<CharacterSortingOption>(state, "PossessionCharacterSortingOption",
                                                 [](const SaveSortingOrder& store) {
                                                     return store.GetSortedCharacterList(Menu::PossessionCharacter);
                                                 });
}
// DenseRange includes both ends: 0 to 11 makes twelve runs, one for each order value.
BENCHMARK(BM_SortedCharacterList)->DenseRange(0, 11)->Unit(benchmark::kMicrosecond);

void BM_SortedEquipmentList(benchmark::State& state) {
    SortUnderStoredOrder<EquipmentSortingOption>(state, "PossessionEquipmentSortingOption",
                                                 [](const SaveSortingOrder& store) {
                                                     return store.GetSortedEquipmentList(Menu::PossessionEquipment);
                                                 });
}
// Fourteen runs here, 0 to 13. The upper bound has to follow the equipment order type, which is
// separate from the characters' one.
BENCHMARK(BM_SortedEquipmentList)->DenseRange(0, 13)->Unit(benchmark::kMicrosecond);

}  // namespace
