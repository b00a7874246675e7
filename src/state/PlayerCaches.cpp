/*
 * Keeps one in-memory map of text to text and moves it whole between memory and a single
 * MessagePack file. Numbers are held as text as well: the typed setters format and go through
 * SetString, and the typed getters parse again on each read. Load swaps the map in only after a
 * complete decode, and a change reaches the next start only if Save runs after it.
 */
#include "state/PlayerCaches.h"

#include "engine/FileBytes.h"
#include "engine/Log.h"
#include "engine/Result.h"
#include "sdk/core/TryParseInt32.h"
#include "state/GameConfig.h"

#include <msgpack.hpp>

#include <cctype>
#include <charconv>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <system_error>

namespace {

using Contents = std::map<std::string, std::string>;

// The map is built on first use, so a call made during another file's static initialisation still
// finds it ready.
Contents& Store() {
    static Contents contents;
    return contents;
}

engine::Result<Contents> Decode(const std::string& bytes) {
    try {
        std::size_t offset = 0;
        const msgpack::object_handle handle = msgpack::unpack(bytes.data(), bytes.size(), offset);
        // unpack stops after the first object and leaves its end in offset, so without this test a
        // file with a valid dictionary followed by leftovers would be accepted.
        if (offset != bytes.size()) return engine::Fail("trailing bytes after the dictionary");
        // as throws when the object is not a map of strings, and the handler below turns that into
        // a failed result just like a parse error. The strings are copied, so they outlive the
        // handle.
        return handle.get().as<Contents>();
    } catch (const std::exception& error) {
        return engine::Fail(error.what());
    }
}


// The result points into the given text, which must outlive it.
std::string_view Trimmed(const std::string& text) {
    std::string_view view(text);
    while (!view.empty() && std::isspace(static_cast<unsigned char>(view.front()))) view.remove_prefix(1);
    while (!view.empty() && std::isspace(static_cast<unsigned char>(view.back()))) view.remove_suffix(1);
    // from_chars takes no leading plus, so "+1.5" is read as "1.5"; a lone "+" stays and fails to
    // parse.
    if (view.size() > 1 && view.front() == '+') view.remove_prefix(1);
    return view;
}

std::optional<float> TryParseFloat(const std::string& stored) {
    const std::string_view text = Trimmed(stored);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Requiring the parse to reach the end rejects text such as "1.5x", which from_chars alone
    // would read as 1.5.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::filesystem::path PlayerCaches::FilePath() { return GameConfig::GameCachePath() + "/PlayerCaches"; }

std::filesystem::path PlayerCaches::BrokenFilePath() {
    return GameConfig::GameCachePath() + "/PlayerCaches.broken";
}

void PlayerCaches::Load() {
    const std::filesystem::path path = FilePath();
    std::error_code ec;
    // With the error code the check does not throw; a path that cannot be examined counts as
    // missing.
    if (!std::filesystem::exists(path, ec)) return;
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto contents = in.bad() || !in.is_open() ? engine::Result<Contents>(engine::Fail("cannot read the file"))
                                               : Decode(bytes);
    if (contents) {
        Store() = std::move(*contents);
        return;
    }
    // A broken file must not stop every start: keep it for inspection and begin with an empty store.
    std::filesystem::rename(path, BrokenFilePath(), ec);
    engine::Log(engine::LogLevel::Error, "PlayerCaches: " + contents.Error() + "; set aside, starting empty");
    // Values held before the call go too, whether or not the rename succeeded.
    Store().clear();
}

bool PlayerCaches::Save() {
    msgpack::sbuffer buffer;
    msgpack::pack(buffer, Store());
    const std::filesystem::path path = FilePath();
    if (auto written = engine::WriteFileAtomically(path, std::string_view(buffer.data(), buffer.size())); !written) {
        engine::Log(engine::LogLevel::Error, "PlayerCaches: save failed: " + written.Error());
        return false;
    }
    return true;
}

bool PlayerCaches::HasKey(const std::string& key) { return Store().count(key) != 0; }

std::string PlayerCaches::GetString(const std::string& key, const std::string& defaultValue) {
    const auto it = Store().find(key);
    return it == Store().end() ? defaultValue : it->second;
}

int32_t PlayerCaches::GetInt(const std::string& key, int32_t defaultValue) {
    const auto it = Store().find(key);
    return it == Store().end() ? defaultValue : Tessera::TryParseInt32(it->second).value_or(defaultValue);
}

float PlayerCaches::GetFloat(const std::string& key, float defaultValue) {
    const auto it = Store().find(key);
    return it == Store().end() ? defaultValue : TryParseFloat(it->second).value_or(defaultValue);
}

void PlayerCaches::SetString(const std::string& key, const std::string& value) { Store()[key] = value; }

void PlayerCaches::SetInt(const std::string& key, int32_t value) { SetString(key, std::to_string(value)); }

void PlayerCaches::SetFloat(const std::string& key, float value) {
    char text[32];
    // Without a precision to_chars writes the shortest text that reads back as the same float, so
    // 0.1f is stored as "0.1". It adds no terminator; the length comes from result.ptr.
    const auto result = std::to_chars(text, text + sizeof text, value);
    SetString(key, std::string(text, result.ptr));
}

void PlayerCaches::DeleteKey(const std::string& key) { Store().erase(key); }

void PlayerCaches::DeleteAll() { Store().clear(); }

void PlayerCaches::Reset() { Store().clear(); }
