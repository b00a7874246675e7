#include "gacha/GachaDraws.h"

#include "gacha/PlayGacha.h"

void GachaDraws::Present(PlayGacha&, std::vector<std::shared_ptr<TemporaryReward>>) {
    // Without the draw's presentation the scene must not stay blocked.
    PlayGacha::GachaClear();
}
