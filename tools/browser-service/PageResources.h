#pragma once
// What a page brought with it, by absolute URL: its stylesheets' text and its decoded pictures.

#include <map>
#include <memory>
#include <string>

namespace browserservice {

class PagePicture;

struct PageResources {
    std::map<std::string, std::string> stylesheets;
    std::map<std::string, std::shared_ptr<const PagePicture>> pictures;
};

}  // namespace browserservice
