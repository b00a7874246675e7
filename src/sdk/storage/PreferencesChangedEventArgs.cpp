/*
 * Builds the change records through named factories, since the constructor is private. Each typed
 * Update fills one old and new pair and sets the matching value type, leaving the other pairs at
 * their defaults. The typed Delete overloads reuse Update and then switch the kind, so a deletion
 * carries its old value in the same fields.
 */
#include "sdk/storage/PreferencesChangedEventArgs.h"

#include <utility>

namespace Tessera {

namespace {

using Kind = PreferencesChangedEventKind;
using Type = PreferencesRecordValueType;

}  // namespace

PreferencesChangedEventArgs PreferencesChangedEventArgs::Update(std::string key, int32_t oldValue, int32_t newValue) {
    PreferencesChangedEventArgs record(Kind::Update, std::move(key));
    record.valueType_ = Type::Int;
    record.oldIntValue_ = oldValue;
    record.newIntValue_ = newValue;
    return record;
}

PreferencesChangedEventArgs PreferencesChangedEventArgs::Update(std::string key, float oldValue, float newValue) {
    PreferencesChangedEventArgs record(Kind::Update, std::move(key));
    record.valueType_ = Type::Float;
    record.oldFloatValue_ = oldValue;
    record.newFloatValue_ = newValue;
    return record;
}

PreferencesChangedEventArgs PreferencesChangedEventArgs::Update(std::string key, std::string oldValue, std::string newValue) {
    PreferencesChangedEventArgs record(Kind::Update, std::move(key));
    record.valueType_ = Type::String;
    record.oldStringValue_ = std::move(oldValue);
    record.newStringValue_ = std::move(newValue);
    return record;
}

// The value type stays None here, which tells this record apart from a deletion that knows its old
// value.
PreferencesChangedEventArgs PreferencesChangedEventArgs::Delete(std::string key) { return {Kind::Delete, std::move(key)}; }

PreferencesChangedEventArgs PreferencesChangedEventArgs::Delete(std::string key, int32_t oldValue) {
    // For an old value of 5 this gives old 5, new 0 and type Int, before the kind becomes Delete.
    auto record = Update(std::move(key), oldValue, 0);
    record.kind_ = Kind::Delete;
    return record;
}

PreferencesChangedEventArgs PreferencesChangedEventArgs::Delete(std::string key, float oldValue) {
    // The float literal matters: a plain 0 would fit the int and float overloads equally badly and
    // not compile.
    auto record = Update(std::move(key), oldValue, 0.0f);
    record.kind_ = Kind::Delete;
    return record;
}

PreferencesChangedEventArgs PreferencesChangedEventArgs::Delete(std::string key, std::string oldValue) {
    // The new text is present but empty, not nullopt.
    auto record = Update(std::move(key), std::move(oldValue), std::string());
    record.kind_ = Kind::Delete;
    return record;
}

// With no key to name, Key() is nullopt.
PreferencesChangedEventArgs PreferencesChangedEventArgs::DeleteAll() { return {Kind::DeletedAll, std::nullopt}; }

}  // namespace Tessera
