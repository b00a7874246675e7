/*
 * Reads and stores a user's push choices and device token as top-level members of the state.
 * Answer serves the read first, then parses the body for the two writing calls; both the read and
 * the write of the choices start from StoredConfig, which fills in whatever was never set.
 */
#include "devserver/core/PushRules.h"

#include "devserver/core/WholeNumber.h"

#include <array>
#include <string>

namespace devserver {
namespace {

using nlohmann::json;

constexpr const char* ConfigKey = "PushNotificationConfig";
constexpr const char* TokenKey = "DeviceToken";

/// The body's member name and the stored flag of each choice, in the order of the request.
constexpr std::array<std::array<const char*, 2>, 3> Choices{{{"ReceiveAnnounce", "is_receive_announce"},
                                                             {"ReceiveEvent", "is_receive_event"},
                                                             {"ReceiveAp", "is_receive_ap"}}};

// Builds the flags afresh, so other stored members are dropped and a flag that is no boolean reads
// as true. With only is_receive_event stored as false, the result is true, false, true.
json StoredConfig(const json& state) {
    const json stored = state.is_object() && state.contains(ConfigKey) && state[ConfigKey].is_object() ? state[ConfigKey]
                                                                                                        : json::object();
    json config = json::object();
    for (const auto& [member, flag] : Choices) {
        const auto found = stored.find(flag);
        config[flag] = found == stored.end() || !found->is_boolean() || found->get<bool>();
    }
    return config;
}

}  // namespace

bool PushRules::Serves(std::string_view path) {
    return path == "push_notification/getConfig" || path == "push_notification/setConfig" || path == "user/setting";
}

engine::Result<json> PushRules::Answer(std::string_view path, std::string_view body, json& state) {
    if (!state.is_object()) state = json::object();
    if (path == "push_notification/getConfig") return json{{"UserPushNotificationConfig", StoredConfig(state)}};
    // Empty text is not valid JSON, so it stands for an object without members: setConfig then
    // keeps every choice, and user/setting removes the token.
    const json sent = json::parse(body.empty() ? std::string_view("{}") : body, nullptr, false);
    if (!sent.is_object()) return engine::Fail("the body is no JSON object");
    if (path == "push_notification/setConfig") {
        // Starting from the stored choices lets a body name only some of them. They are written
        // back after the loop, so one unreadable number stores none of the others.
        json config = StoredConfig(state);
        for (const auto& [member, flag] : Choices) {
            if (!sent.contains(member)) continue;
            const auto number = WholeNumber(sent[member]);
            if (!number) return engine::Fail(std::string(member) + ": not a whole number");
            config[flag] = *number == 1;
        }
        state[ConfigKey] = config;
        return json::object();
    }
    // Only a missing token or empty text clears the stored one; a null is not text and fails.
    const auto token = sent.find(TokenKey);
    if (token != sent.end() && !token->is_string()) return engine::Fail("DeviceToken: not text");
    const std::string text = token == sent.end() ? std::string() : token->get<std::string>();
    if (text.empty()) state.erase(TokenKey);
    else state[TokenKey] = text;
    return json::object();
}

}  // namespace devserver
