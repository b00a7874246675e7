#pragma once
// Registers the shell's views under their type names, so that view templates can name them.

namespace engine {
class ComponentRegistry;
}

/// Badge, NewLabel, MessageWindow, ImageViewer, Accordion, CommonPopup, ActionPoint and the web page
/// popups Information, MonsterGuide and SpecificTrade; called once at start-up.
void RegisterShellViews(engine::ComponentRegistry& registry);
