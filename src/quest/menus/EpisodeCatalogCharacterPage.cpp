/*
 * Builds a list of thumbnails for owned characters with at least one qualifying character episode,
 * and turns a tap on one into a chapter or episode select. Create loads the character episodes
 * once, checks each character in the save against them, and hangs the thumbnails under the scroll
 * content, where the input listener later looks for them. A tap does not reuse that selection: it
 * queries the save data again, so the select opens on the current state.
 */
#include "quest/menus/EpisodeCatalogCharacterPage.h"

#include "content/MasterChara.h"
#include "content/MasterQuestEpisode.h"
#include "engine/Object.h"
#include "quest/menus/ChapterSelect.h"
#include "quest/menus/EpisodeCatalogCharacterPage_InputListener.h"
#include "quest/menus/EpisodeCatalogEpisodes.h"
#include "quest/menus/EpisodeSelect.h"
#include "state/SaveData.h"
#include "state/SaveReleaseEpisodeInfo.h"
#include "state/possession/SaveCharacter.h"
#include "state/progress/SaveQuestEpisode.h"
#include "ui/Thum205x115Extend.h"

#include <algorithm>

EpisodeCatalogCharacterPage* EpisodeCatalogCharacterPage::Create(EpisodeCatalogForm form) {
    auto* page = CreateView<EpisodeCatalogCharacterPage>(BundlePath, TemplatePath);
    if (!page) return nullptr;
    page->m_NodeGroup = EpisodeCatalogCharacterPage_NodeGroup(page->GetObject());
    page->m_Form = form;
    const EpisodeCatalogEpisodes::Episodes episodes = EpisodeCatalogEpisodes::OfType(QuestType::Chara);
    auto characters = SaveData::CharacterList();
    // Null entries have to go before the sort, because its comparator and the loop below
    // dereference every element.
    std::erase(characters, nullptr);
    std::stable_sort(characters.begin(), characters.end(), [](const auto& a, const auto& b) {
        return a->chara_id < b->chara_id;
    });
    for (const auto& character : characters) {
        const int32_t charaId = character->chara_id;
        // Both conditions must hold for the same episode, so a character whose episodes all fail
        // the form gets no thumbnail.
        const bool listed = std::any_of(episodes.begin(), episodes.end(), [&](const auto& episode) {
            return episode->GetCharaId() == charaId && EpisodeCatalogEpisodes::Qualifies(*episode, form);
        });
        if (!listed) continue;
        Thum205x115Extend* thum = Thum205x115Extend::Create(*character, Thum205x115ExtendForm::Lv, nullptr);
        if (!thum) continue;
        thum->SetCharacterName(character->MasterChara().name());
        thum->GetObject().SetParent(page->m_NodeGroup.ScrollContent.Get(), false);
        thum->OverwriteLongPressAction(nullptr);
        thum->SetCharacterEpisodeState(episodes, charaId);
        thum->Appear();
    }
    // Runs for both forms and also when no thumbnail was made, but not when the view could not be
    // created.
    SaveData::ReleaseEpiosdeInfo().ClearAllEpisode();
    // Has to follow the loop, since the empty text depends on how many children the content has by
    // now.
    page->m_NodeGroup.SetEmptyText(form);
    return page;
}

void EpisodeCatalogCharacterPage::OnListItemClick(const Thum205x115Extend& entry) {
    const auto character = entry.ReferencedSaveCharacterData();
    if (!character) return;
    const int32_t charaId = character->chara_id;
    const EpisodeCatalogForm form = m_Form;
    const auto episodes = EpisodeCatalogEpisodes::Qualifying(
        QuestType::Chara, form, [charaId](const SaveQuestEpisode& e) { return e.GetCharaId() == charaId; });
    // OpenChapters calls at most one of these lambdas and does so before it returns, so they can
    // capture the locals by reference.
    EpisodeCatalogEpisodes::OpenChapters(
        EpisodeCatalogEpisodes::ChapterNums(episodes),
        [&](int32_t chapter) { return EpisodeSelect::CreateForChara(charaId, chapter, form, false); },
        [&](const std::vector<int32_t>& chapters) { return ChapterSelect::CreateForChara(charaId, chapters, form); });
}

std::optional<InputListenerClass> EpisodeCatalogCharacterPage::InputListenerType() const {
    return InputListenerClass::Of<EpisodeCatalogCharacterPage_InputListener>();
}
