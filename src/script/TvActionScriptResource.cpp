#include "script/TvActionScriptResource.h"

#include "content/AssetBundleCache.h"
#include "content/CharacterResource.h"
#include "engine/Asset.h"
#include "engine/Log.h"
#include "engine/Utf8.h"

#include <cstddef>
#include <utility>

namespace {

constexpr std::string_view YenSign = "\xC2\xA5";
constexpr std::string_view EndTag = "[END]";
constexpr std::size_t NoSection = static_cast<std::size_t>(-1);

/// Files the lines of a script into sections as they come, in file order.
class SectionBuilder {
public:
    explicit SectionBuilder(TvActionScriptResource::SectionMap& sections) : sections_(sections) {}

    void Add(TvActionScriptResource::Line&& line) {
        const std::string& first = line.front();
        if (first.empty() || first.front() == '#') return;
        if (first.front() != '[' && !std::string_view(first).starts_with(YenSign)) {
            if (current_ != NoSection) sections_.nth(current_).value().push_back(std::move(line));
            return;
        }
        if (first == EndTag) return;
        if (sections_.contains(first)) {
            engine::Log(engine::LogLevel::Error, std::string(TvActionScriptResource::DuplicateTagError) + first);
            current_ = NoSection;
            return;
        }
        sections_.emplace(first, TvActionScriptResource::Section{});
        current_ = sections_.size() - 1;
    }

private:
    TvActionScriptResource::SectionMap& sections_;
    std::size_t current_ = NoSection;  // lines before the first tag and after a duplicate go nowhere
};

}  // namespace

std::shared_ptr<const TvActionScriptResource::SectionMap> TvActionScriptResource::GetAction(
    const std::string& name, const engine::TextAsset* text) {
    if (const auto cached = m_Dic_.find(name); cached != m_Dic_.end()) return cached->second;
    std::shared_ptr<engine::TextAsset> characterText;
    if (!text) {
        characterText = CharacterResource::Load<engine::TextAsset>(name + "/Other/action.bytes");
        text = characterText.get();
    }
    Load(name, text);
    if (const auto loaded = m_Dic_.find(name); loaded != m_Dic_.end()) return loaded->second;
    // The player stays usable: it finds no section to play.
    if (missingLogged_.insert(name).second)
        engine::Log(engine::LogLevel::Error, "action script " + name + ": no text found, it has no sections");
    return std::make_shared<const SectionMap>();
}

std::shared_ptr<const TvActionScriptResource::SectionMap> TvActionScriptResource::GetScriptAction(
    const std::string& name) {
    const auto text = AssetBundleCache::GetTextAsset("Download/Other/Pack_ActionScript/" + name + ".bytes");
    return GetAction(name, text.get());
}

std::shared_ptr<const TvActionScriptResource::SectionMap> TvActionScriptResource::GetOtherAction(
    const std::string& bundlePath, const std::string& name) {
    const auto text = AssetBundleCache::GetTextAsset(bundlePath + name + "/Other/action.bytes");
    return GetAction(name, text.get());
}

void TvActionScriptResource::Load(const std::string& name, const engine::TextAsset* text) {
    if (!text) return;
    m_Dic_.insert_or_assign(name, std::make_shared<const SectionMap>(Parse(text->bytes)));
}

TvActionScriptResource::SectionMap TvActionScriptResource::Parse(std::string_view text) {
    text = engine::WithoutByteOrderMark(text);
    SectionMap sections;
    SectionBuilder builder(sections);
    // One pass that gives what the steps give in their order: runs of spaces become one space, spaces
    // at a line's start go, lines split at line feeds, carriage returns and tabs go, and fields split
    // at each remaining space. Runs and line starts are judged before carriage returns and tabs go, so
    // a tab between spaces keeps both and leaves an empty field, and a tab before a space keeps it.
    Line fields;
    std::string field;
    bool lineStart = true;
    char previous = '\n';
    for (const char c : text) {
        const bool runOfSpaces = c == ' ' && previous == ' ';
        previous = c;
        if (c == ' ') {
            if (runOfSpaces || lineStart) continue;
            fields.push_back(std::move(field));
            field.clear();
        } else if (c == '\n') {
            fields.push_back(std::move(field));
            field.clear();
            builder.Add(std::move(fields));
            fields.clear();
            lineStart = true;
        } else {
            lineStart = false;
            if (c != '\r' && c != '\t') field.push_back(c);
        }
    }
    fields.push_back(std::move(field));
    builder.Add(std::move(fields));
    return sections;
}

std::vector<std::string> TvActionScriptResource::ActionNames(const SectionMap& sections) {
    std::vector<std::string> names;
    names.reserve(sections.size());
    for (const auto& [tag, lines] : sections) {
        std::string name = tag;
        std::erase_if(name, [](char c) { return c == '[' || c == ']'; });
        names.push_back(std::move(name));
    }
    return names;
}
