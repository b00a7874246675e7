#include "settings/options/SettingsOptionsViews.h"

#include "engine/ComponentRegistry.h"
#include "settings/options/AgreementConfirmation.h"
#include "settings/options/Agreements.h"
#include "settings/options/CacheClearConfirm.h"
#include "settings/options/CacheClearResult.h"
#include "settings/options/Contact.h"
#include "settings/options/Credit.h"
#include "settings/options/Support.h"
#include "settings/options/SystemSettings.h"

void RegisterSettingsOptionsViews(engine::ComponentRegistry& registry) {
    registry.Add<Support>("Support");
    registry.Add<Contact>("Contact");
    registry.Add<Credit>("Credit");
    registry.Add<CacheClearConfirm>("CacheClearConfirm");
    registry.Add<CacheClearResult>("CacheClearResult");
    registry.Add<AgreementConfirmation>("AgreementConfirmation");
    registry.Add<Agreements>("Agreements");
    registry.Add<SystemSettings>("SystemSettings");
}
