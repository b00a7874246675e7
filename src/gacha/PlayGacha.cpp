#include "gacha/PlayGacha.h"

#include "engine/Log.h"
#include "gacha/Gacha.h"
#include "gacha/GachaDrawAnswer.h"
#include "gacha/GachaDraws.h"
#include "net/request/NetworkErrorHandlingMethods.h"
#include "net/request/NetworkIndicator.h"

#include <utility>

void PlayGacha::onGachaSuccess(NetworkIndicator& answer) {
    if (Gacha* scene = Gacha::Instance()) scene->SetRaycast(true);
    const net::wire::ResponseData* data = answer.ReceivedData();
    auto rewards = data ? GachaDrawAnswer::Apply(*data) : engine::Fail("no answer was received");
    if (!rewards) {
        engine::Log(engine::LogLevel::Error, "gacha/start: " + rewards.Error() + "; nothing of the draw was applied");
        GachaClear();
        NetworkErrorHandlingMethods::OnIllegalRequest(answer);
        return;
    }
    GetGachaDraws().Present(*this, std::move(rewards).Value());
}

void PlayGacha::GachaClear() {
    if (Gacha* scene = Gacha::Instance()) scene->SetRaycast(false);
}
