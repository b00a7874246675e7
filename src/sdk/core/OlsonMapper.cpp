/*
 * Translates a Windows time zone id into a name of the Olson (IANA) time zone database by looking
 * it up in a fixed table. Find rejects a null or empty id first, then searches the table that
 * OlsonMap builds on first use, and reports an unlisted id with a different exception. The
 * translation goes one way, and no offset or daylight saving rule is worked out here; that is left
 * to whoever uses the returned name.
 */
#include "sdk/core/OlsonMapper.h"

#include "sdk/storage/ArgumentException.h"
#include "sdk/storage/KeyNotFoundException.h"

#include <string>
#include <unordered_map>

namespace Tessera {

namespace {

// Each row pairs a Windows id with one representative city or fixed offset, so "India Standard
// Time" gives "Asia/Calcutta". The signs of the Etc names look reversed and must stay so: that
// family counts hours west of Greenwich as positive, which makes "UTC-11" into "Etc/GMT+11" and
// "UTC+12" into "Etc/GMT-12". Some values are older spellings that the time zone database keeps as
// links, such as "Asia/Katmandu", so code that compares names as text has to expect these forms. A
// new row needs a key of its own, because the map holds one entry per key.
const std::unordered_map<std::string, std::string>& OlsonMap() {
    // Built once, on the first call, and that initialisation is thread-safe in C++. Being const
    // afterwards, the map can be read from several threads without a lock.
    static const std::unordered_map<std::string, std::string> map = {
        {"Dateline Standard Time", "Etc/GMT+12"},
        {"UTC-11", "Etc/GMT+11"},
        {"Hawaiian Standard Time", "Pacific/Honolulu"},
        {"Alaskan Standard Time", "America/Anchorage"},
        {"Pacific Standard Time (Mexico)", "America/Santa_Isabel"},
        {"Pacific Standard Time", "America/Los_Angeles"},
        {"US Mountain Standard Time", "America/Phoenix"},
        {"Mountain Standard Time (Mexico)", "America/Chihuahua"},
        {"Mountain Standard Time", "America/Denver"},
        {"Central Standard Time (Mexico)", "America/Mexico_City"},
        {"Canada Central Standard Time", "America/Regina"},
        {"Central America Standard Time", "America/Guatemala"},
        {"Central Standard Time", "America/Chicago"},
        {"US Eastern Standard Time", "America/Indianapolis"},
        {"SA Pacific Standard Time", "America/Bogota"},
        {"Eastern Standard Time", "America/New_York"},
        {"Venezuela Standard Time", "America/Caracas"},
        {"Paraguay Standard Time", "America/Asuncion"},
        {"Central Brazilian Standard Time", "America/Cuiaba"},
        {"Pacific SA Standard Time", "America/Santiago"},
        {"SA Western Standard Time", "America/La_Paz"},
        {"Atlantic Standard Time", "America/Halifax"},
        {"Newfoundland Standard Time", "America/St_Johns"},
        {"SA Eastern Standard Time", "America/Cayenne"},
        {"Greenland Standard Time", "America/Godthab"},
        {"Bahia Standard Time", "America/Bahia"},
        {"Argentina Standard Time", "America/Buenos_Aires"},
        {"E. South America Standard Time", "America/Sao_Paulo"},
        {"Montevideo Standard Time", "America/Montevideo"},
        {"UTC-02", "Etc/GMT+2"},
        {"Azores Standard Time", "Atlantic/Azores"},
        {"Cape Verde Standard Time", "Atlantic/Cape_Verde"},
        {"Morocco Standard Time", "Africa/Casablanca"},
        {"GMT Standard Time", "Europe/London"},
        {"Greenwich Standard Time", "Atlantic/Reykjavik"},
        {"UTC", "Etc/GMT"},
        {"W. Europe Standard Time", "Europe/Berlin"},
        {"Namibia Standard Time", "Africa/Windhoek"},
        {"Central European Standard Time", "Europe/Warsaw"},
        {"Libya Standard Time", "Africa/Tripoli"},
        {"Romance Standard Time", "Europe/Paris"},
        {"Central Europe Standard Time", "Europe/Budapest"},
        {"W. Central Africa Standard Time", "Africa/Lagos"},
        {"GTB Standard Time", "Europe/Bucharest"},
        {"Turkey Standard Time", "Europe/Istanbul"},
        {"Israel Standard Time", "Asia/Jerusalem"},
        {"Egypt Standard Time", "Africa/Cairo"},
        {"Syria Standard Time", "Asia/Damascus"},
        {"South Africa Standard Time", "Africa/Johannesburg"},
        {"FLE Standard Time", "Europe/Kiev"},
        {"Middle East Standard Time", "Asia/Beirut"},
        {"E. Europe Standard Time", "Asia/Nicosia"},
        {"Jordan Standard Time", "Asia/Amman"},
        {"Kaliningrad Standard Time", "Europe/Kaliningrad"},
        {"Arab Standard Time", "Asia/Riyadh"},
        {"E. Africa Standard Time", "Africa/Nairobi"},
        {"Arabic Standard Time", "Asia/Baghdad"},
        {"Iran Standard Time", "Asia/Tehran"},
        {"Arabian Standard Time", "Asia/Dubai"},
        {"Caucasus Standard Time", "Asia/Yerevan"},
        {"Georgian Standard Time", "Asia/Tbilisi"},
        {"Azerbaijan Standard Time", "Asia/Baku"},
        {"Mauritius Standard Time", "Indian/Mauritius"},
        {"Russian Standard Time", "Europe/Moscow"},
        {"Afghanistan Standard Time", "Asia/Kabul"},
        {"West Asia Standard Time", "Asia/Tashkent"},
        {"Pakistan Standard Time", "Asia/Karachi"},
        {"Sri Lanka Standard Time", "Asia/Colombo"},
        {"India Standard Time", "Asia/Calcutta"},
        {"Nepal Standard Time", "Asia/Katmandu"},
        {"Central Asia Standard Time", "Asia/Almaty"},
        {"Ekaterinburg Standard Time", "Asia/Yekaterinburg"},
        {"Bangladesh Standard Time", "Asia/Dhaka"},
        {"Myanmar Standard Time", "Asia/Rangoon"},
        {"N. Central Asia Standard Time", "Asia/Novosibirsk"},
        {"SE Asia Standard Time", "Asia/Bangkok"},
        {"Ulaanbaatar Standard Time", "Asia/Ulaanbaatar"},
        {"Singapore Standard Time", "Asia/Singapore"},
        {"North Asia Standard Time", "Asia/Krasnoyarsk"},
        {"W. Australia Standard Time", "Australia/Perth"},
        {"China Standard Time", "Asia/Shanghai"},
        {"Taipei Standard Time", "Asia/Taipei"},
        {"North Asia East Standard Time", "Asia/Irkutsk"},
        {"Korea Standard Time", "Asia/Seoul"},
        {"Tokyo Standard Time", "Asia/Tokyo"},
        {"Cen. Australia Standard Time", "Australia/Adelaide"},
        {"AUS Central Standard Time", "Australia/Darwin"},
        {"AUS Eastern Standard Time", "Australia/Sydney"},
        {"West Pacific Standard Time", "Pacific/Port_Moresby"},
        {"E. Australia Standard Time", "Australia/Brisbane"},
        {"Tasmania Standard Time", "Australia/Hobart"},
        {"Yakutsk Standard Time", "Asia/Yakutsk"},
        {"Vladivostok Standard Time", "Asia/Vladivostok"},
        {"Central Pacific Standard Time", "Pacific/Guadalcanal"},
        {"New Zealand Standard Time", "Pacific/Auckland"},
        {"Fiji Standard Time", "Pacific/Fiji"},
        {"Magadan Standard Time", "Asia/Magadan"},
        {"UTC+12", "Etc/GMT-12"},
        {"Samoa Standard Time", "Pacific/Apia"},
        {"Tonga Standard Time", "Pacific/Tongatapu"},
    };
    return map;
}

}  // namespace

// The match is exact, with case and blanks counting: "UTC" gives "Etc/GMT", while "utc" or "UTC "
// is treated as unknown. There is no fallback zone, so a caller that passes on an id from the
// system must be ready for KeyNotFoundException. The result is a copy, which the caller may change
// without touching the table.
std::string OlsonMapper::Find(std::optional<std::string_view> timeZoneId) {
    // The null test has to come first, because reading the view through an empty optional is
    // undefined. Null and empty then end in the same exception.
    if (!timeZoneId || timeZoneId->empty())
        throw ArgumentException("timeZoneId was null. timeZoneId:" + std::string(timeZoneId.value_or("")), "timeZoneId");
    // The map's default hash and comparison take a std::string, so the view is copied into a
    // temporary key for the search.
    const auto found = OlsonMap().find(std::string(*timeZoneId));
    // Comparing with end() of a second OlsonMap call is valid because both calls return the same
    // static map.
    if (found == OlsonMap().end()) throw KeyNotFoundException();
    return found->second;
}

}  // namespace Tessera
