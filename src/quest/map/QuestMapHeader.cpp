/*
 * Builds the header view and resolves its named nodes once, right after loading, for the map and
 * the input listener to use.
 */
#include "quest/map/QuestMapHeader.h"

#include "quest/map/QuestMapHeader_InputListener.h"

QuestMapHeader_NodeGroup::QuestMapHeader_NodeGroup(const engine::Object& root)
    : PassedEpisodeButton(root.Find("Ref_PassedEpisodeButton")),
      LatestEpisodeButton(root.Find("Ref_LatestEpisodeButton")),
      BannerPosition(root.Find("Ref_BannerPosition")) {}

QuestMapHeader* QuestMapHeader::Create() {
    QuestMapHeader* header = CreateView<QuestMapHeader>(BundlePath, TemplatePath);
    // Until this assignment the nodes are empty Refs, so NodeGroup is useful only on a header made
    // by Create.
    if (header) header->nodeGroup_ = QuestMapHeader_NodeGroup(header->GetObject());
    return header;
}

std::optional<InputListenerClass> QuestMapHeader::InputListenerType() const {
    return InputListenerClass::Of<QuestMapHeader_InputListener>();
}
