#pragma once
// Registers the data link's views under their type names, so that view templates can name them.

namespace engine {
class ComponentRegistry;
}

/// DataLink, DataLinkConfirm, DataLinkDifferentDataConfirm, DataLinkServiceStatus and DataLinkListItem;
/// called once at start-up.
void RegisterSettingsDatalinkViews(engine::ComponentRegistry& registry);
