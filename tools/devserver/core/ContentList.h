#pragma once
// The content list the server makes itself: the master table "resource.csv" with a row for every
// content file of its catalogue that the client can ask for by area and name.

#include <string>
#include <string_view>
#include <vector>

namespace devserver {

struct ContentFile;

class ContentList {
public:
    static constexpr std::string_view FileName = "resource.csv";

    /// A row per file directly below a folder named as a content area ("Se/battle.acb"), in the
    /// files' order: ids from 1, this platform's os, the area's number, the file name with ".bytes"
    /// appended (as the client asks for it), the hash, the size, version 0 and the uri. Other files get
    /// no row. Version 0 is the version of the client's built-in copies of these very files: no row is
    /// due, and content rebuilt with the client reaches it with the build.
    static std::string Csv(const std::vector<ContentFile>& files, std::string_view uri);
};

}  // namespace devserver
