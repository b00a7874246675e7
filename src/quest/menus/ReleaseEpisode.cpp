/*
 * Builds the popup and fills its scroll content with episode rows in the given order. Null
 * episodes and rows that cannot be created are skipped, so there may be fewer rows than episodes
 * passed in, or none.
 */
#include "quest/menus/ReleaseEpisode.h"

#include "content/AssetBundleCache.h"
#include "content/MasterQuestEpisode.h"
#include "engine/Object.h"
#include "quest/menus/EpisodeListButton.h"
#include "quest/menus/ReleaseEpisode_InputListener.h"

ReleaseEpisode_NodeGroup::ReleaseEpisode_NodeGroup(const engine::Object& root)
    : OkButton(root.Find("Ref_PopUpWindowFrame/Ref_Button_OK")),
      ScrollContent(root.Find("Ref_Scroll View/Ref_Viewport/Ref_Content")) {}

ReleaseEpisode* ReleaseEpisode::Create(const std::vector<std::shared_ptr<const MasterQuestEpisode>>& episodes) {
    ReleaseEpisode* popup = CreateView<ReleaseEpisode>(BundlePath, TemplatePath);
    if (!popup) return nullptr;
    popup->m_NodeGroup = ReleaseEpisode_NodeGroup(popup->GetObject());
    engine::Object* content = popup->m_NodeGroup.ScrollContent.Get();
    // A template without scroll content still gives a usable pointer, just with no rows, so
    // nullptr means only that the view could not be created.
    if (!content) return popup;
    for (const auto& episode : episodes) {
        if (!episode) continue;
        EpisodeListButton* button = EpisodeListButton::Create(*episode, EpisodeCatalogForm::ChallengeableList, nullptr);
        if (!button) continue;
        // The arrow is optional: a row with no arrow position is listed without one.
        if (engine::Object* at = button->NodeGroup().ArrowPosition.Get()) AssetBundleCache::GetInstantiatedTemplate(ArrowTemplate, at);
        button->GetObject().SetParent(content, false);
    }
    return popup;
}

std::optional<InputListenerClass> ReleaseEpisode::InputListenerType() const {
    return InputListenerClass::Of<ReleaseEpisode_InputListener>();
}
