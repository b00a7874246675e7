#include "content/MasterOriginalSkillContents.h"

#include "content/TableCsvReader.h"

#include <string>

// Slot 0 reads "content_00" and slot 7 "content_07"; the literal zero in the name fits
// single-digit slots.
MasterOriginalSkillContents::Contents MasterOriginalSkillContents::ReadContents(const TableCsvReader& reader) {
    Contents contents{};
    for (std::size_t slot = 0; slot < contents.size(); ++slot)
        contents[slot] = reader.GetInt("content_0" + std::to_string(slot));
    return contents;
}
