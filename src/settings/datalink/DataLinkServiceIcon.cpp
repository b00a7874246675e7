/*
 * Each icon is set by its own comparison with the type, so a type other than GC and GPGS hides
 * both.
 */
#include "settings/datalink/DataLinkServiceIcon.h"

#include "engine/Object.h"

void ShowServiceIcon(net::wire::DataLinkServiceType type, const engine::Ref<engine::Object>& iconGC,
                     const engine::Ref<engine::Object>& iconGPGS) {
    if (engine::Object* gc = iconGC.Get()) gc->SetActive(type == net::wire::DataLinkServiceType::GC);
    if (engine::Object* gpgs = iconGPGS.Get()) gpgs->SetActive(type == net::wire::DataLinkServiceType::GPGS);
}
