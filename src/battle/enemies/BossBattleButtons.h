#pragma once
// The battle's buttons a boss takes away and gives back: the panel taps, the prism gauge's tap area and
// the three member tap areas.

void SetBossBattleButtons(bool interactable);
