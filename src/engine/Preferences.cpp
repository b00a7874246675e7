#include "engine/Preferences.h"

#include "engine/FileBytes.h"
#include "engine/FileDescriptor.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <limits>
#include <optional>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

// File format: one JSON object, each key mapped to {"int": n}, {"float": "text"} or {"string": "text"}.
// Floats are written as text so that NaN and the infinities survive, which JSON numbers cannot hold.
using json = nlohmann::json;
using Value = std::variant<int32_t, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

constexpr std::string_view IntType = "int";
constexpr std::string_view FloatType = "float";
constexpr std::string_view StringType = "string";

Failure FileError(const std::filesystem::path& path, std::string_view what, int error) {
    return Fail(fmt::format("preferences {}: {}: {}", path.string(), what, std::strerror(error)));
}

/// The file's bytes, or none when the file does not exist.
Result<std::optional<std::string>> ReadFile(const std::filesystem::path& path) {
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) {
        if (errno == ENOENT) return std::optional<std::string>{};
        return FileError(path, "cannot open", errno);
    }
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::read(file.Get(), buffer, sizeof buffer);
        if (count > 0) {
            text.append(buffer, static_cast<std::size_t>(count));
        } else if (count == 0) {
            return std::optional<std::string>{std::move(text)};
        } else if (errno != EINTR) {
            return FileError(path, "cannot read", errno);
        }
    }
}

std::string FloatText(float value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

std::optional<float> ParseFloat(const std::string& text) {
    float value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

std::optional<int32_t> ParseInt(const json& number) {
    if (number.is_number_unsigned()) {
        const auto value = number.get<uint64_t>();
        if (value <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return static_cast<int32_t>(value);
    } else if (number.is_number_integer()) {
        const auto value = number.get<int64_t>();
        if (value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max())
            return static_cast<int32_t>(value);
    }
    return std::nullopt;
}

std::optional<Value> ParseEntry(const json& entry) {
    if (!entry.is_object() || entry.size() != 1) return std::nullopt;
    const std::string& type = entry.begin().key();
    const json& value = entry.begin().value();
    if (type == IntType) {
        if (auto number = ParseInt(value)) return Value{*number};
    } else if (type == FloatType) {
        if (value.is_string())
            if (auto number = ParseFloat(value.get_ref<const std::string&>())) return Value{*number};
    } else if (type == StringType) {
        if (value.is_string()) return Value{value.get<std::string>()};
    }
    return std::nullopt;
}

Result<Values> Parse(const std::filesystem::path& path, const std::string& text) {
    const json document = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded()) return Fail(fmt::format("preferences {}: not JSON", path.string()));
    if (!document.is_object()) return Fail(fmt::format("preferences {}: not a JSON object", path.string()));
    Values values;
    for (const auto& [key, entry] : document.items()) {
        auto value = ParseEntry(entry);
        if (!value) return Fail(fmt::format("preferences {}: entry '{}' is not a typed value", path.string(), key));
        values.emplace(key, std::move(*value));
    }
    return values;
}

std::string Serialise(const Values& values) {
    json document = json::object();
    for (const auto& [key, value] : values) {
        if (const auto* number = std::get_if<int32_t>(&value)) {
            document[key] = {{IntType, *number}};
        } else if (const auto* real = std::get_if<float>(&value)) {
            document[key] = {{FloatType, FloatText(*real)}};
        } else {
            document[key] = {{StringType, std::get<std::string>(value)}};
        }
    }
    return document.dump(2, ' ', false, json::error_handler_t::replace) + '\n';
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {}

Result<void> Preferences::Load() {
    values_.clear();
    auto text = ReadFile(file_);
    if (!text) return Fail(text.Error());
    if (!text->has_value()) return {};
    auto values = Parse(file_, **text);
    if (!values) return Fail(values.Error());
    values_ = std::move(*values);
    return {};
}

Result<void> Preferences::Save() {
    if (auto written = WriteFileAtomically(file_, Serialise(values_)); !written)
        return Fail("preferences " + written.Error());
    return {};
}

template <typename T>
const T* Preferences::Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

int32_t Preferences::GetInt(std::string_view key, int32_t defaultValue) const {
    const auto* value = Find<int32_t>(key);
    return value ? *value : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    const auto* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void Preferences::Set(std::string_view key, Value value) {
    if (const auto found = values_.find(key); found != values_.end()) {
        found->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
}

void Preferences::SetInt(std::string_view key, int32_t value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool Preferences::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Preferences::DeleteKey(std::string_view key) {
    if (const auto found = values_.find(key); found != values_.end()) values_.erase(found);
}

void Preferences::DeleteAll() { values_.clear(); }

}  // namespace engine
