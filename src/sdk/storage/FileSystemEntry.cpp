/*
 * Joins an entry's fields into log text and journal records without escaping, so path and tag must
 * hold no comma.
 */
#include "sdk/storage/FileSystemEntry.h"

namespace Tessera {

std::string FileSystemEntry::ToString() const {
    return "[FileSystemEntry: Path=" + path_ + ", Tag=" + tag_ + ", Version=" + std::to_string(version_) + "]";
}

std::string FileSystemEntry::ToCsvString() const {
    return std::string(CommandModify) + "," + path_ + "," + tag_ + "," + std::to_string(version_);
}

// The two trailing commas keep tag and version as empty fields, making four.
std::string FileSystemEntry::ToRemoveCsvString() const { return std::string(CommandRemove) + "," + path_ + ",,"; }

}  // namespace Tessera
