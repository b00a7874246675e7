#pragma once
// One entry of a file store's table of contents: a path relative to the store's folder, a tag and a
// version, and its journal records.

#include <cstdint>
#include <string>
#include <utility>

namespace Tessera {

class FileSystemEntry {
public:
    static constexpr int32_t CurrentFormat = 1;
    /// Fields of every journal record.
    static constexpr int32_t CurrentFormatColumn = 4;
    static constexpr const char* CommandModify = "M";
    static constexpr const char* CommandRemove = "R";

    FileSystemEntry(std::string path, std::string tag, int32_t version)
        : path_(std::move(path)), tag_(std::move(tag)), version_(version) {}

    const std::string& Path() const { return path_; }
    const std::string& Tag() const { return tag_; }
    int32_t Version() const { return version_; }

    /// "[FileSystemEntry: Path=a, Tag=t, Version=3]"
    std::string ToString() const;
    /// The modify record "M,path,tag,version" (no line end).
    std::string ToCsvString() const;
    /// The remove record "R,path,,".
    std::string ToRemoveCsvString() const;

private:
    std::string path_;
    std::string tag_;
    int32_t version_;
};

}  // namespace Tessera
