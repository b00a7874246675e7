#include "devserver/core/ContentList.h"

#include "content/ResourceEnums.h"
#include "content/SaveResourceMetadata.h"
#include "devserver/core/ContentCatalogue.h"

#include <cstdint>
#include <optional>

namespace devserver {
namespace {

struct Listed {
    ResourceEnums area;
    std::string name;
};

/// The area and the name the client asks for, when the file lies directly below an area folder.
std::optional<Listed> ListedAs(std::string_view path) {
    const std::size_t slash = path.find('/');
    if (slash == std::string_view::npos || path.find('/', slash + 1) != std::string_view::npos) return std::nullopt;
    const std::string_view word = path.substr(0, slash);
    const ResourceEnums area = ParseResourceEnums(word);
    // Numbers parse too; only a member's name is an area folder.
    if (static_cast<std::int32_t>(area) == 0 || ResourceEnumsName(area) != word) return std::nullopt;
    const std::string_view file = path.substr(slash + 1);
    // The table has no quoting: a name with a separator cannot be listed.
    if (file.empty() || file.find_first_of(",\r\n") != std::string_view::npos) return std::nullopt;
    return Listed{area, std::string(file) + ".bytes"};
}

}  // namespace

std::string ContentList::Csv(const std::vector<ContentFile>& files, std::string_view uri) {
    std::string csv = "id,os,type,name,hash,size,version,uri\n";
    std::int32_t id = 0;
    for (const ContentFile& file : files) {
        const auto listed = ListedAs(file.path);
        if (!listed) continue;
        csv += std::to_string(++id) + "," + std::to_string(SaveResourceMetadata::OsType) + "," +
               std::to_string(static_cast<std::int32_t>(listed->area)) + "," + listed->name + "," + file.hash + "," +
               std::to_string(file.size) + ",0," + std::string(uri) + "\n";
    }
    return csv;
}

}  // namespace devserver
