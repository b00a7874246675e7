#pragma once
// Registers the option screens' views under their type names, so that view templates can name them.

namespace engine {
class ComponentRegistry;
}

/// Support, Contact, Credit, CacheClearConfirm, CacheClearResult, AgreementConfirmation, Agreements, Option, Help,
/// HelpLargeClass and HelpMiddleClass;
/// called once at start-up.
void RegisterSettingsOptionsViews(engine::ComponentRegistry& registry);
