#pragma once
// One frame: the page's part in the viewport (white without a page) drawn at the image's size, as PNG.

#include <string>

namespace browserservice {

class LoadedPage;
struct BrowserInformation;

/// The page, laid out for the viewport, is drawn scrolled by (scrollX, scrollY) page units.
std::string DrawFramePng(LoadedPage* page, const BrowserInformation& information, int scrollX, int scrollY);

}  // namespace browserservice
