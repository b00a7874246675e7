#pragma once
// One named blob of game-service shared data, kept in a cloud snapshot as XML.

#include "engine/Result.h"
#include "platform/GameServicesClient.h"
#include "sdk/core/GameServiceCallbacks.h"
#include "sdk/storage/BindableDictionary.h"
#include "sdk/storage/StoredValue.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Tessera::Social::GameService {

class AbstractGameService;

class GameServiceSharedData {
public:
    using DictionaryType = BindableDictionary<std::string, StoredValue>;

    /// The data keeps the back-end weakly: saving after the back-end is gone fails.
    GameServiceSharedData(const AbstractGameService& gameService, std::string name);

    /// Bytes that do not parse leave the dictionary as far as it was read, and fail.
    static engine::Result<std::shared_ptr<GameServiceSharedData>> GetDataFromXml(const AbstractGameService& gameService,
                                                                                 const std::string& name,
                                                                                 std::span<const uint8_t> bytes);
    engine::Result<std::vector<uint8_t>> GetXmlData() const;
    /// Without the back-end: FailedSaveSharedData through the failure callback, when one is given.
    void Save(SuccessSaveSharedData success, FailureGameService failure);

    DictionaryType& Dictionary() { return dictionary_; }
    const DictionaryType& Dictionary() const { return dictionary_; }
    /// The snapshot the data was read from; none for data never loaded.
    const std::optional<platform::GameSnapshot>& MetaData() const { return metaData_; }
    void SetMetaData(platform::GameSnapshot snapshot) { metaData_ = std::move(snapshot); }
    const std::string& Description() const { return description_; }
    void SetDescription(std::string description) { description_ = std::move(description); }
    const std::string& Name() const { return name_; }

private:
    DictionaryType dictionary_;
    std::optional<platform::GameSnapshot> metaData_;
    std::string description_;
    std::string name_;
    std::weak_ptr<AbstractGameService*> gameService_;
};

}  // namespace Tessera::Social::GameService
