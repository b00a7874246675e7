#include "battle/party/FormationStatus.h"

void FormationStatus::Update() { UpdateTime(); }

void FormationStatus::UpdateTime() {}
