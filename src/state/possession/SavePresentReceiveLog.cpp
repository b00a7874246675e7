/*
 * Saves the taken presents as one JSON text in PlayerCaches and rebuilds them from it. Write
 * refreshes each present's ticks, puts the entries in an object under "content" and replaces the
 * whole stored text. Read walks the same shape back through FromJson and ReadMember, restoring the
 * times from the ticks. A member or list that is absent is tolerated, while one of the wrong kind
 * fails the whole read.
 */
#include "state/possession/SavePresentReceiveLog.h"

#include "engine/Log.h"
#include "state/PlayerCaches.h"
#include "state/possession/SavePresent.h"

#include <nlohmann/json.hpp>

#include <string>

namespace {

using Json = nlohmann::ordered_json;

Json ToJson(const SavePresent& present) {
    // Times go out only as ticks, so StoreTicks has to run before this. The names must match those
    // in FromJson, where an unmatched name would silently leave a default.
    return Json{{"id", present.id},
                {"present_id", present.present_id},
                {"present_type", static_cast<int32_t>(present.present_type)},
                {"present_num", present.present_num},
                {"text", present.text},
                {"expire_time_ticks", present.expire_time_ticks},
                {"created_time_ticks", present.created_time_ticks},
                {"received_time_ticks", present.received_time_ticks}};
}

/// A missing member keeps the field's default; a member of another kind fails.
template <typename T>
bool ReadMember(const Json& object, const char* name, T& field) {
    const auto member = object.find(name);
    if (member == object.end()) return true;
    if constexpr (std::is_same_v<T, std::string>) {
        if (!member->is_string()) return false;
    } else if (!member->is_number_integer()) {
        // A number written with a fraction, such as 3.0, is refused too.
        return false;
    }
    field = member->get<T>();
    return true;
}

engine::Result<std::shared_ptr<SavePresent>> FromJson(const Json& object) {
    if (!object.is_object()) return engine::Fail(std::string(SavePresentReceiveLog::Key) + ": an entry is not an object");
    auto present = std::make_shared<SavePresent>();
    int32_t type = 0;
    // All members are read while this list is being built, before the first check; the loop then
    // reports the first failure in list order.
    for (const auto& [name, read] : std::initializer_list<std::pair<const char*, bool>>{
             {"id", ReadMember(object, "id", present->id)},
             {"present_id", ReadMember(object, "present_id", present->present_id)},
             {"present_type", ReadMember(object, "present_type", type)},
             {"present_num", ReadMember(object, "present_num", present->present_num)},
             {"text", ReadMember(object, "text", present->text)},
             {"expire_time_ticks", ReadMember(object, "expire_time_ticks", present->expire_time_ticks)},
             {"created_time_ticks", ReadMember(object, "created_time_ticks", present->created_time_ticks)},
             {"received_time_ticks", ReadMember(object, "received_time_ticks", present->received_time_ticks)}}) {
        if (!read) return engine::Fail(std::string(SavePresentReceiveLog::Key) + ": '" + name + "' has the wrong kind");
    }
    // Read through a plain int32_t because ReadMember takes strings and integers, not enums.
    present->present_type = static_cast<net::wire::PresentType>(type);
    // Must follow the reads, since it derives the times from the tick fields they fill.
    present->RestoreTimes();
    return present;
}

}  // namespace

void SavePresentReceiveLog::Write(const SaveData::List<SavePresent>& presents) {
    Json content = Json::array();
    for (const auto& present : presents) {
        // Changes the caller's records, as the list shares them by pointer.
        present->StoreTicks();
        content.push_back(ToJson(*present));
    }
    const std::string text = Json{{"content", std::move(content)}}.dump();
    PlayerCaches::SetString(Key, text);
    PlayerCaches::Save();
    engine::Log(engine::LogLevel::Debug, std::string(Key) + ": " + text);
}

engine::Result<SaveData::List<SavePresent>> SavePresentReceiveLog::Read() {
    const std::string text = PlayerCaches::GetString(Key);
    if (text.empty()) {
        engine::Log(engine::LogLevel::Debug, std::string(Key) + ": Nothing");
        return SaveData::List<SavePresent>{};
    }
    // With exceptions off, bad text yields a discarded value, which the next line turns into a
    // failure.
    const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) return engine::Fail(std::string(Key) + ": the stored text is not JSON");
    if (!json.is_object()) return engine::Fail(std::string(Key) + ": the stored text is not an object");
    SaveData::List<SavePresent> presents;
    const auto content = json.find("content");
    if (content == json.end() || content->is_null()) return presents;
    if (!content->is_array()) return engine::Fail(std::string(Key) + ": 'content' is not a list");
    for (const auto& entry : *content) {
        auto present = FromJson(entry);
        // One bad entry drops the entries already read, so the caller gets the full list or an
        // error.
        if (!present) return engine::Fail(present.Error());
        presents.push_back(std::move(present).Value());
    }
    return presents;
}
