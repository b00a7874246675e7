#pragma once
// The words of "tutorial_active_obj": what each of its 54 words lights on the battle, party and quest
// screens. The table is built on first use and shared by every command set.

#include <string_view>

class TutorialActionScript;

/// Lights what the word names; a word not in the table, an empty one, or a missing object does nothing.
void LightTutorialObject(TutorialActionScript& script, std::string_view word);
