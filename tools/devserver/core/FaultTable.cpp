/*
 * Holds one fault per call path behind a mutex, so faults can be set while other threads look them
 * up. The JSON form is read to its end before anything is stored; a bad member therefore leaves
 * the table as it was.
 */
#include "devserver/core/FaultTable.h"

#include <nlohmann/json.hpp>

namespace devserver {

engine::Result<void> FaultTable::Set(std::string_view json) {
    const auto body = nlohmann::json::parse(json, nullptr, false);
    if (!body.is_object() || !body.value("path", nlohmann::json()).is_string())
        return engine::Fail("fault: a JSON object with a 'path' text is needed");
    Fault fault;
    for (const auto& [key, value] : body.items()) {
        if (key == "path") continue;
        // A known name with an unfit value falls through to the failure at the end like an unknown
        // one: a status of 404 or a delay of -5 is refused.
        if (key == "result" && value.is_number_integer()) fault.resultCode = value.get<std::int32_t>();
        else if (key == "delayMs" && value.is_number_unsigned())
            fault.delay = std::chrono::milliseconds(value.get<std::int64_t>());
        else if (key == "status" && value.is_number_integer() && value >= 500 && value <= 599) fault.httpStatus = value;
        else if (key == "truncate" && value.is_boolean()) fault.truncateBody = value;
        else if (key == "badSignature" && value.is_boolean()) fault.badSignature = value;
        else if (key == "drop" && value.is_boolean()) fault.dropConnection = value;
        else if (key == "applyThenDrop" && value.is_boolean()) fault.applyThenDrop = value;
        else if (key == "outdatedMaster" && value.is_boolean()) fault.outdatedMaster = value;
        else return engine::Fail("fault: '" + key + "' is unknown or has the wrong type");
    }
    std::string path = body["path"].get<std::string>();
    // Drops one leading slash. The other overload and Find take the path as given, so they expect
    // it without.
    if (path.starts_with('/')) path.erase(0, 1);
    Set(path, fault);
    return {};
}

void FaultTable::Set(const std::string& path, const Fault& fault) {
    // Replaces the path's earlier fault whole; nothing is merged.
    std::lock_guard lock(mutex_);
    faults_[path] = fault;
}

void FaultTable::Clear() {
    std::lock_guard lock(mutex_);
    faults_.clear();
}

std::optional<Fault> FaultTable::Find(std::string_view path) const {
    std::lock_guard lock(mutex_);
    const auto found = faults_.find(path);
    if (found == faults_.end()) return std::nullopt;
    // Returns a copy, which stays valid after the lock is released and the table cleared.
    return found->second;
}

}  // namespace devserver
