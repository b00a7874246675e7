#pragma once
// The action-script line cache: each script file parsed once into its sections and shared by every
// player of that name.

#include "engine/SingletonComponent.h"

#include <tsl/ordered_map.h>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace engine {
class TextAsset;
}

/// One instance, on a persistent object, so that the cache outlives scene switches. Entries are never
/// evicted. Main thread only.
class TvActionScriptResource final : public SingletonComponent<TvActionScriptResource> {
public:
    /// The fields of one line in file order; the first is never empty and never begins with "#".
    using Line = std::vector<std::string>;
    using Section = std::vector<Line>;
    /// Tag (the tag line's first field, brackets included: "[SETUP]") to its lines, in file order.
    using SectionMap = tsl::ordered_map<std::string, Section>;

    static constexpr std::string_view DuplicateTagError = "同じアクションのタグが存在する: ";

    /// The sections of the named script. A name not cached yet is loaded from the text, or without one
    /// from the character resource name + "/Other/action.bytes"; once cached, later texts are ignored.
    /// A script whose text cannot be found is not cached and answered with no sections; it is logged the
    /// first time only, until Clear. The map stays valid for its holders after Clear and after the cache
    /// is gone.
    std::shared_ptr<const SectionMap> GetAction(const std::string& name, const engine::TextAsset* text = nullptr);
    /// GetAction with the shared script "Download/Other/Pack_ActionScript/" + name + ".bytes".
    std::shared_ptr<const SectionMap> GetScriptAction(const std::string& name);
    /// GetAction with the text bundlePath + name + "/Other/action.bytes", cached under the name.
    std::shared_ptr<const SectionMap> GetOtherAction(const std::string& bundlePath, const std::string& name);
    /// Parses the text and stores its sections under the name; nothing without a text.
    void Load(const std::string& name, const engine::TextAsset* text);
    /// Forgets every script, and which names were missing.
    void Clear() {
        m_Dic_.clear();
        missingLogged_.clear();
    }
    bool IsCached(const std::string& name) const { return m_Dic_.contains(name); }

    /// The sections of a script's text. A duplicate tag logs DuplicateTagError and the tag; its lines
    /// are dropped up to the next tag that opens a section.
    static SectionMap Parse(std::string_view text);
    /// The tags with every "[" and "]" removed, in file order.
    static std::vector<std::string> ActionNames(const SectionMap& sections);

private:
    tsl::ordered_map<std::string, std::shared_ptr<const SectionMap>> m_Dic_;
    std::unordered_set<std::string> missingLogged_;  // views ask again for a missing script every time
};
