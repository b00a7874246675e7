#include "shop/ShopViews.h"

#include "engine/ComponentRegistry.h"
#include "shop/BirthDateRegistration.h"
#include "shop/BirthDateRegistrationConfirm.h"

void RegisterShopViews(engine::ComponentRegistry& registry) {
    registry.Add<BirthDateRegistration>("BirthDateRegistration");
    registry.Add<BirthDateRegistrationConfirm>("BirthDateRegistrationConfirm");
}
