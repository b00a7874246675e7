#pragma once
// One batch of downloads as its indicators share it: the requests in URL order, the handler table
// and the check of arrived files, and the indicator that currently runs it (a retry replaces it).

#include "content/download/DownloadErrorCode.h"
#include "engine/Ref.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tessera::Network {
class HTTPRequest;
}
class DownloadIndicator;

struct DownloadBatch {
    using Action = std::function<void(DownloadIndicator&)>;
    /// Whether the file a 2xx answer left at path is complete and the one listed (index in URL order).
    using FileCheck = std::function<bool(std::size_t index, const std::string& path)>;

    /// nullptr where the URL could not be turned into a request into the cache folder.
    std::vector<std::shared_ptr<Tessera::Network::HTTPRequest>> requests;
    std::map<DownloadErrorCode, Action> handlers;
    FileCheck check;
    engine::Ref<DownloadIndicator> current;

    /// The current indicator's progress; 0 between two indicators.
    float Progress() const;
};
