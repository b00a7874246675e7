// The draw order of the standing characters and the highlighting of the speakers. The draw order is
// each picture's sibling index under the characters' parent; canvas sorting orders are not touched.

#include "scenario/actions/CharacterAction.h"

#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "engine/MaterialTint.h"
#include "engine/Object.h"
#include "scenario/NameAction.h"
#include "scenario/ScenarioParams.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace ScenarioScript {

namespace {

/// The names of a list separated by any of the separators; an empty list is one empty name.
std::vector<std::string> SplitNames(std::string_view list, std::initializer_list<std::string_view> separators) {
    std::vector<std::string> names;
    std::size_t start = 0;
    // The loop also runs with i equal to the list's size, so that the last name is stored too:
    // "A,B" gives "A" and "B", and "A," gives "A" and an empty name. Names are kept untrimmed.
    for (std::size_t i = 0; i <= list.size();) {
        const auto separator = std::find_if(separators.begin(), separators.end(),
                                            [&](std::string_view s) { return list.substr(i, s.size()) == s; });
        if (i == list.size() || separator != separators.end()) {
            names.emplace_back(list.substr(start, i - start));
            if (i == list.size()) break;
            i += separator->size();
            start = i;
        } else {
            ++i;
        }
    }
    return names;
}

constexpr std::string_view IdeographicComma = "\xE3\x80\x81";

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

/// Equal keys keep their order.
void SortByPriority(std::vector<PriorityWork>& entries) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const PriorityWork& a, const PriorityWork& b) { return a.Priority() < b.Priority(); });
}

}  // namespace

// Overwrites the siblist of every entry, so a SpeakerKey mark from an earlier pass is gone
// afterwards. Callers that mark speakers therefore sort first and mark second.
void CharacterAction::SortPriorities() {
    SortByPriority(m_PriorityLists_);
    for (std::size_t i = 0; i < m_PriorityLists_.size(); ++i) m_PriorityLists_[i].siblist = static_cast<std::int32_t>(i);
}

// The factor is multiplied by the character's own red, green and blue, so shading keeps its tint:
// a factor of 0.5 on a red of 0.8 writes 0.4. Alpha is written as given. Without a picture, an
// Image or a material nothing happens.
void CharacterAction::SetTint(CharaListClass& chara, engine::Color factor, float alpha) {
    engine::Object* picture = chara.img.Get();
    auto* image = picture ? picture->GetComponent<engine::Image>() : nullptr;
    if (!image || !image->GetMaterial()) return;
    image->GetMaterial()->SetColor(engine::MaterialTint::ColorProperty,
                                   {factor.r * chara.red, factor.g * chara.green, factor.b * chara.blue, alpha});
}

// Works by the command's subname, not by the selected character, and records the request whether
// or not a character of that name is in the list.
void CharacterAction::SetPriority() {
    const std::string subName = scenario_params::Text(m_commands_, "subname");
    const auto lockText = m_commands_.find("lock");
    const bool hasLock = lockText != m_commands_.end();
    const bool lock = hasLock && EqualsNoCase(lockText->second, "true");
    const auto shown = std::find_if(m_CharaLists_.begin(), m_CharaLists_.end(),
                                    [&](const auto& chara) { return chara->subName == subName; });
    if (shown != m_CharaLists_.end()) {
        (*shown)->priority = command_.priority;
        // Without a lock key the earlier lock stays. With one, "true" in any letter case sets it
        // and any other text clears it.
        if (hasLock) (*shown)->priorityLock = lock;
        SortPriorities();
        // All pictures are placed again in ascending rank, since one changed priority can shift
        // the ranks of others.
        for (const PriorityWork& entry : m_PriorityLists_)
            if (engine::Object* picture = entry.charaList->img.Get()) picture->SetSiblingIndex(entry.siblist);
    }
    // A first request is stored whole, with the lock false when the key is absent; a later one
    // leaves the stored lock alone unless it has the key.
    auto [request, added] = m_SubToPriorityDic_.try_emplace(subName, RequestPrioirty{command_.priority, lock});
    if (added) return;
    request->second.Priority = command_.priority;
    if (hasLock) request->second.Lock = lock;
}

void CharacterAction::SetActiveChara(bool active) {
    SortPriorities();
    const engine::Color factor = active ? m_LightColor_ : m_ShadowColor_;
    for (const std::string& name : SplitNames(scenario_params::Text(m_commands_, "subname"), {IdeographicComma, ","})) {
        for (PriorityWork& entry : m_PriorityLists_) {
            if (entry.charaList->subName != name) continue;
            entry.siblist = PriorityWork::SpeakerKey;
            const engine::Image* image = entry.charaList->img ? entry.charaList->img->GetComponent<engine::Image>() : nullptr;
            // The alpha now on the material is read back and handed to SetTint, so that only the
            // colour changes. The fallback of 1 has no effect, as SetTint writes nothing without a
            // material.
            const float alpha = image && image->GetMaterial()
                                    ? image->GetMaterial()->GetColor(engine::MaterialTint::ColorProperty).a
                                    : 1;
            SetTint(*entry.charaList, factor, alpha);
        }
    }
}

// Marks the speakers and leaves the colouring to ShadowOtherCharacter. Without a name label the
// speakers are one empty name, which matches only entries whose subName is empty.
void CharacterAction::ChangeActiveChara() {
    SortPriorities();
    const NameAction* name = ScenarioUtility::Instance().NameLabelAction.Get();
    const std::vector<std::string> speakers = SplitNames(name ? name->SubName() : "", {IdeographicComma, ","});
    for (PriorityWork& entry : m_PriorityLists_)
        if (Contains(speakers, entry.charaList->subName)) entry.siblist = PriorityWork::SpeakerKey;
    ShadowOtherCharacter();
}

void CharacterAction::ShadowOtherCharacter() {
    const auto ignoreText = m_commands_.find("ignore");
    // Only the ideographic comma separates names here, so "A,B" counts as a single name.
    const std::vector<std::string> ignore =
        ignoreText == m_commands_.end() ? std::vector<std::string>{} : SplitNames(ignoreText->second, {IdeographicComma});
    // Entries without a picture must go first, because the loop below uses img unchecked.
    std::erase_if(m_PriorityLists_, [](const PriorityWork& entry) { return !entry.charaList->img; });
    if (m_PriorityLists_.empty()) return;
    // SortPriorities would not do here: it would replace the SpeakerKey marks with ranks before
    // the loop has read them.
    SortByPriority(m_PriorityLists_);
    for (std::size_t i = 0; i < m_PriorityLists_.size(); ++i) {
        PriorityWork& entry = m_PriorityLists_[i];
        CharaListClass& chara = *entry.charaList;
        // An ignored character keeps its tint, group alpha and sibling index but still takes up a
        // rank: with the second of three ignored, the others get 0 and 2.
        if (Contains(ignore, chara.subName)) continue;
        const engine::Color colour = entry.siblist == PriorityWork::SpeakerKey ? m_LightColor_ : m_ShadowColor_;
        SetTint(chara, colour, colour.a);
        if (auto* group = chara.img->GetComponent<engine::CanvasGroup>()) group->SetAlpha(chara.alpha);
        // The mark is used up here: the colour has already been chosen from it, and the rank takes
        // its place.
        entry.siblist = static_cast<std::int32_t>(i);
        chara.img->SetSiblingIndex(entry.siblist);
    }
}

}  // namespace ScenarioScript
