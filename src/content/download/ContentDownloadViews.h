#pragma once
// Registers the download views under their type names, so that view templates can name them.

namespace engine {
class ComponentRegistry;
}

/// AssetDownload, DownloadIndicator, DownloadAnim, DownloadLogo and DownloadMovie; called once at start-up.
void RegisterContentDownloadViews(engine::ComponentRegistry& registry);
