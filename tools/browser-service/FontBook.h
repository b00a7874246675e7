#pragma once
// The page font (one file for every face a page names), opened once per pixel size.

#include "engine/Result.h"

#include <map>
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace browserservice {

class FontBook {
public:
    /// Fails when the font file cannot be opened.
    static engine::Result<void> Check(const std::string& path);
    explicit FontBook(std::string path) : path_(std::move(path)) {}
    ~FontBook();
    FontBook(const FontBook&) = delete;
    FontBook& operator=(const FontBook&) = delete;

    /// The font at this size (clamped to 1..400 pixels); null when it cannot be opened. Not thread-safe.
    TTF_Font* Get(int pixels);

private:
    std::string path_;
    std::map<int, TTF_Font*> fonts_;
};

}  // namespace browserservice
