#include "quest/routes/EpisodeClear.h"

#include "ui/Thum205x115.h"

EpisodeClear_NodeGroup::EpisodeClear_NodeGroup(const engine::Object& root)
    : TreasureBoxAnimationNode(root.Find("Ref_TreasureBoxAnimationNode")),
      ThumGroup(root.Find("Ref_ThumGroup")),
      OkButton(root.Find("Ref_Button_OK")) {}

EpisodeClear* EpisodeClear::Create() { return nullptr; }

std::optional<InputListenerClass> EpisodeClear::InputListenerType() const { return std::nullopt; }

engine::Routine EpisodeClear::AppearEnumerator() { co_return; }
