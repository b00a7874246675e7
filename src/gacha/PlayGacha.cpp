#include "gacha/PlayGacha.h"

#include "gacha/GachaDraws.h"

void PlayGacha::onGachaSuccess(NetworkIndicator& answer) { GetGachaDraws().OnGachaSuccess(*this, answer); }
