/*
 * Ties each view type to a literal name in the given registry. The strings must match the names
 * used in the templates, so renaming a class must not change its string unless the templates
 * follow.
 */
#include "settings/datalink/SettingsDatalinkViews.h"

#include "engine/ComponentRegistry.h"
#include "settings/datalink/DataLink.h"
#include "settings/datalink/DataLinkConfirm.h"
#include "settings/datalink/DataLinkDifferentDataConfirm.h"
#include "settings/datalink/DataLinkListItem.h"
#include "settings/datalink/DataLinkServiceStatus.h"

void RegisterSettingsDatalinkViews(engine::ComponentRegistry& registry) {
    registry.Add<DataLink>("DataLink");
    registry.Add<DataLinkConfirm>("DataLinkConfirm");
    registry.Add<DataLinkDifferentDataConfirm>("DataLinkDifferentDataConfirm");
    registry.Add<DataLinkServiceStatus>("DataLinkServiceStatus");
    registry.Add<DataLinkListItem>("DataLinkListItem");
}
