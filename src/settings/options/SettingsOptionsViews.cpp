/*
 * Fills the component registry with the settings and options views, pairing each class with the
 * string it is looked up by. It creates no view itself.
 */
#include "settings/options/SettingsOptionsViews.h"

#include "engine/ComponentRegistry.h"
#include "settings/options/AgreementConfirmation.h"
#include "settings/options/Agreements.h"
#include "settings/options/CacheClearConfirm.h"
#include "settings/options/CacheClearResult.h"
#include "settings/options/Contact.h"
#include "settings/options/Credit.h"
#include "settings/options/Help.h"
#include "settings/options/Option.h"
#include "settings/options/Support.h"
#include "settings/options/SystemSettings.h"

void RegisterSettingsOptionsViews(engine::ComponentRegistry& registry) {
    // The strings are separate from the C++ names: renaming a class leaves its string as it was,
    // and a template that names the view must use exactly this string.
    registry.Add<Support>("Support");
    registry.Add<Contact>("Contact");
    registry.Add<Credit>("Credit");
    registry.Add<CacheClearConfirm>("CacheClearConfirm");
    registry.Add<CacheClearResult>("CacheClearResult");
    registry.Add<AgreementConfirmation>("AgreementConfirmation");
    registry.Add<Agreements>("Agreements");
    registry.Add<Option>("Option");
    registry.Add<Help>("Help");
    registry.Add<HelpLargeClass>("HelpLargeClass");
    registry.Add<HelpMiddleClass>("HelpMiddleClass");
    registry.Add<SystemSettings>("SystemSettings");
}
