/*
 * Wires the heading button's click to the accordion's toggle; without an accordion on the object
 * or a heading button, nothing is wired.
 */
#include "shell/Accordion_InputListener.h"

#include "engine/Button.h"
#include "shell/Accordion.h"

void Accordion_InputListener::SetUp() {
    engine::Ref<Accordion> accordion = GetComponent<Accordion>();
    if (!accordion) return;
    if (engine::Button* heading = accordion->NodeGroup().HeadingButton.Get())
        AddClickListener(*heading, [accordion] {
            if (accordion) accordion->AccordionButtonPut();
        });
}
