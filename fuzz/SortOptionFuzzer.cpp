// Stored sort options from a store file someone changed: the text is read as the option of each
// kind of list. Each read gives the defaults or the record the text holds, which writes back to a
// text that reads as the same record.

#include "engine/Log.h"
#include "state/PlayerCaches.h"
#include "ui/CharacterSortingOption.h"
#include "ui/ElementStoneSortingOption.h"
#include "ui/EquipmentSortingOption.h"
#include "ui/SaveSortingOrder.h"
#include "ui/SortingOptionJson.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

template <typename Option>
void Check(const Option& read, const std::string& text) {
    const auto parsed = SortingOptionJson::Read<Option>(text);
    const Option expected = parsed && !text.empty() ? parsed.Value() : Option::Defaults();
    if (!(read == expected)) std::abort();
    const auto again = SortingOptionJson::Read<Option>(SortingOptionJson::Write(read));
    if (!again || !(again.Value() == read)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const SaveSortingOrder& store = SaveSortingOrder::Instance();
    PlayerCaches::SetString("PartyEditCharacterSortingOption", text);
    PlayerCaches::SetString("PartyEditElementStoneSortingOption", text);
    PlayerCaches::SetString("PartyEditEquipmentSortingOption", text);
    Check(store.ReadCharacterSortingOption(SortingMenuNumber::PartyEditCharacter), text);
    Check(store.ReadElementStoneSortingOption(SortingMenuNumber::PartyEditElementStone), text);
    Check(store.ReadEquipmentSortingOption(SortingMenuNumber::PartyEditEquipment), text);
    (void)store.isCharacterExclusion(SortingMenuNumber::PartyEditCharacter);
    (void)store.isElementStoneExclusion(SortingMenuNumber::PartyEditElementStone);
    (void)store.isEquipmentExclusion(SortingMenuNumber::PartyEditEquipment);
    PlayerCaches::Reset();
    return 0;
}
