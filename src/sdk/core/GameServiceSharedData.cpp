/*
 * Converts a named dictionary to and from XML bytes and hands saving to the back-end.
 * GetDataFromXml builds the object from stored bytes, GetXmlData produces the bytes, and Save
 * passes the object itself to the back-end's SaveSharedData.
 */
#include "sdk/core/GameServiceSharedData.h"

#include "sdk/core/AbstractGameService.h"
#include "sdk/storage/XmlSerializeSupport.h"

#include <utility>

namespace Tessera::Social::GameService {

GameServiceSharedData::GameServiceSharedData(const AbstractGameService& gameService, std::string name)
    : name_(std::move(name)), gameService_(gameService.Self()) {}

engine::Result<std::shared_ptr<GameServiceSharedData>> GameServiceSharedData::GetDataFromXml(
    const AbstractGameService& gameService, const std::string& name, std::span<const uint8_t> bytes) {
    auto data = std::make_shared<GameServiceSharedData>(gameService, name);
    // Empty input skips the parser, so it succeeds with an empty dictionary instead of failing as
    // malformed XML.
    if (!bytes.empty()) {
        engine::Result<void> read = XmlSerializeSupport::WriteFromXml(data->dictionary_, bytes);
        if (!read) return engine::Fail("shared data '" + name + "': " + read.Error());
    }
    return data;
}

engine::Result<std::vector<uint8_t>> GameServiceSharedData::GetXmlData() const {
    return XmlSerializeSupport::ToXml(dictionary_);
}

void GameServiceSharedData::Save(SuccessSaveSharedData success, FailureGameService failure) {
    // The weak pointer tracks a slot holding the back-end's address, hence the double dereference
    // below; the lock keeps that slot allocated during the call.
    const std::shared_ptr<AbstractGameService*> gameService = gameService_.lock();
    if (!gameService) {
        if (failure) failure(GameServiceError::FailedSaveSharedData("failed to save : no game service"));
        return;
    }
    (*gameService)->SaveSharedData(name_, *this, std::move(success), std::move(failure));
}

}  // namespace Tessera::Social::GameService
