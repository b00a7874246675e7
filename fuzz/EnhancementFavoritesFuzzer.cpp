// Stored favourites settings from a store file someone changed: the text is read as the setting of an
// enhancement flow. Each read gives the defaults or the record the text holds, which writes back to a
// text that reads as the same record.

#include "engine/Log.h"
#include "roster/growth/SaveEnhancementFavoritesOrder.h"
#include "state/PlayerCaches.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const SaveEnhancementFavoritesOrder& order = SaveEnhancementFavoritesOrder::Instance();
    PlayerCaches::SetString("EnhancementFavoritesEquipment", text);
    const EnhancementFavoritesSortingOption read = order.ReadOption(EnhancementTopItem::EnhancementEquipment);
    const auto parsed = SaveEnhancementFavoritesOrder::ReadJson(text);
    const EnhancementFavoritesSortingOption expected =
        parsed && !text.empty() ? parsed.Value() : EnhancementFavoritesSortingOption::Defaults();
    if (!(read == expected)) std::abort();
    const auto again = SaveEnhancementFavoritesOrder::ReadJson(SaveEnhancementFavoritesOrder::WriteJson(read));
    if (!again || !(again.Value() == read)) std::abort();
    if (order.ReadOption(EnhancementTopItem::EnhancementEquipment) != read) std::abort();
    PlayerCaches::Reset();
    return 0;
}
