/*
 * Answers the store and site links from the game settings; the Android store link alone falls back
 * to one built from the package name.
 */
#include "shell/Message.h"

#include "shell/DeviceManager.h"
#include "state/GameConfig.h"

std::string Message::GoogleMarcket() {
    const std::string& configured = GameConfig::GoogleMarcket();
    if (!configured.empty()) return configured;
    return DeviceManager::MarketUrlPrefix + DeviceManager::GetPackageName().value_or("");
}

const std::string& Message::AppleMarcket() { return GameConfig::AppleMarcket(); }

const std::string& Message::OfficialSite() { return GameConfig::OfficialSite(); }
