#pragma once
// The game's fixed links: its pages in the two stores and its web site, as the settings give them.

#include <string>

/// Main thread only. Of these the game opens only the Android store's page (DeviceManager::GetMarketUrl).
class Message {
public:
    /// The setting "googleMarcket"; without it "market://details?id=" and the package the native part
    /// reports (the bare prefix when it cannot tell).
    static std::string GoogleMarcket();
    /// The settings "appleMarcket" and "officialSite"; empty when absent.
    static const std::string& AppleMarcket();
    static const std::string& OfficialSite();
};
