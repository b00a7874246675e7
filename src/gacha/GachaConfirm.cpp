#include "gacha/GachaConfirm.h"

GachaConfirm* GachaConfirm::Open(std::shared_ptr<const TemporaryGacha> gacha) {
    GachaConfirm* popup = CreateView<GachaConfirm>(BundlePath, TemplatePath);
    if (!popup) return nullptr;
    popup->SetGachaData(std::move(gacha));
    popup->Appear();
    return popup;
}
