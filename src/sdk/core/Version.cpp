#include "sdk/core/Version.h"

#include "sdk/core/TryParseInt32.h"
#include "sdk/storage/Tuple.h"

#include <algorithm>
#include <array>

namespace Tessera {

Version Version::Of(std::string_view text) {
    std::array<int32_t, 4> numbers{};
    std::size_t parts = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = std::min(text.find_first_of(".:", start), text.size());
        if (parts < numbers.size()) numbers[parts] = TryParseInt32(text.substr(start, end - start)).value_or(0);
        ++parts;
        if (end == text.size()) break;
        start = end + 1;
    }
    parts = std::min(parts, numbers.size());
    std::string versionString;
    for (std::size_t i = 0; i < parts; ++i) {
        if (i > 0) versionString += '.';
        versionString += std::to_string(numbers[i]);
    }
    return Version(numbers[0], numbers[1], numbers[2], numbers[3], std::move(versionString));
}

int32_t Version::GetHashCode() const { return Tuple<>::CombineHashCodes(major_, minor_, revision_, build_); }

}  // namespace Tessera
