/*
 * Gives the registry a name for each of the five download views; templates refer to views by these
 * strings, so changing one requires the same change in the templates.
 */
#include "content/download/ContentDownloadViews.h"

#include "content/download/AssetDownload.h"
#include "content/download/DownloadAnim.h"
#include "content/download/DownloadIndicator.h"
#include "content/download/DownloadLogo.h"
#include "content/download/DownloadMovie.h"
#include "engine/ComponentRegistry.h"

void RegisterContentDownloadViews(engine::ComponentRegistry& registry) {
    registry.Add<AssetDownload>("AssetDownload");
    registry.Add<DownloadIndicator>("DownloadIndicator");
    registry.Add<DownloadAnim>("DownloadAnim");
    registry.Add<DownloadLogo>("DownloadLogo");
    registry.Add<DownloadMovie>("DownloadMovie");
}
