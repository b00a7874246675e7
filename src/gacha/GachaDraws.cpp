#include "gacha/GachaDraws.h"

#include "gacha/Gacha.h"

void GachaDraws::OnGachaSuccess(PlayGacha&, NetworkIndicator&) {
    // Without the draw's presentation the scene must not stay blocked.
    if (Gacha* scene = Gacha::Instance()) scene->SetRaycast(false);
}
