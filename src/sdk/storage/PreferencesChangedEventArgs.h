#pragma once
// The change record of the observable preferences: what happened to which key, with the old and new
// value of the type it concerns.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace Tessera {

enum class PreferencesChangedEventKind : int32_t { Update = 0, Delete = 1, DeletedAll = 2 };

/// The type of the values a record carries.
enum class PreferencesRecordValueType : int32_t { None = 0, Int = 1, Float = 2, String = 3 };

class PreferencesChangedEventArgs {
public:
    static PreferencesChangedEventArgs Update(std::string key, int32_t oldValue, int32_t newValue);
    static PreferencesChangedEventArgs Update(std::string key, float oldValue, float newValue);
    static PreferencesChangedEventArgs Update(std::string key, std::string oldValue, std::string newValue);
    /// Without a value.
    static PreferencesChangedEventArgs Delete(std::string key);
    /// The new value is 0, 0 or the empty text.
    static PreferencesChangedEventArgs Delete(std::string key, int32_t oldValue);
    static PreferencesChangedEventArgs Delete(std::string key, float oldValue);
    static PreferencesChangedEventArgs Delete(std::string key, std::string oldValue);
    static PreferencesChangedEventArgs DeleteAll();

    PreferencesChangedEventKind Kind() const { return kind_; }
    /// None for DeletedAll.
    const std::optional<std::string>& Key() const { return key_; }
    PreferencesRecordValueType ValueType() const { return valueType_; }
    int32_t OldIntValue() const { return oldIntValue_; }
    int32_t NewIntValue() const { return newIntValue_; }
    float OldFloatValue() const { return oldFloatValue_; }
    float NewFloatValue() const { return newFloatValue_; }
    /// None unless the record is of text values.
    const std::optional<std::string>& OldStringValue() const { return oldStringValue_; }
    const std::optional<std::string>& NewStringValue() const { return newStringValue_; }

private:
    PreferencesChangedEventArgs(PreferencesChangedEventKind kind, std::optional<std::string> key)
        : kind_(kind), key_(std::move(key)) {}

    PreferencesChangedEventKind kind_;
    std::optional<std::string> key_;
    PreferencesRecordValueType valueType_ = PreferencesRecordValueType::None;
    int32_t oldIntValue_ = 0;
    int32_t newIntValue_ = 0;
    float oldFloatValue_ = 0;
    float newFloatValue_ = 0;
    std::optional<std::string> oldStringValue_;
    std::optional<std::string> newStringValue_;
};

}  // namespace Tessera
