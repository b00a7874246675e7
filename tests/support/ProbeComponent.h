#pragma once
// A component for template and clone tests: keeps the fields it read and logs its set-up.

#include "engine/Asset.h"
#include "engine/Component.h"
#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

class Probe : public engine::Component {
public:
    explicit Probe(std::vector<std::string>* setUpLog = nullptr) : setUpLog_(setUpLog) {}

    /// Registers "Probe"; every probe made from a template logs its label (or object name) at set-up.
    static void Register(engine::ComponentRegistry& registry, std::vector<std::string>& setUpLog) {
        registry.Add("Probe", typeid(Probe), [&setUpLog] { return std::make_unique<Probe>(&setUpLog); });
    }

    std::string label;
    std::int32_t rank = 0;
    engine::Object* target = nullptr;
    std::vector<engine::Object*> targets;
    std::shared_ptr<engine::Sprite> sprite;
    std::shared_ptr<engine::Asset> asset;

    void ReadFields(const engine::FieldReader& fields) override {
        fields.Read("label", label);
        fields.Read("rank", rank);
        fields.Read("target", target);
        fields.Read("targets", targets);
        fields.ReadAsset("sprite", sprite);
        fields.Read("asset", asset);
    }
    void WriteFields(engine::FieldWriter& fields) const override {
        fields.Write("label", std::string_view(label));
        fields.Write("rank", rank);
        fields.Write("target", target);
        fields.Write("targets", targets);
        fields.Write("sprite", std::static_pointer_cast<engine::Asset>(sprite));
        fields.Write("asset", asset);
    }

protected:
    void SetUp() override {
        if (setUpLog_) setUpLog_->push_back(label.empty() ? GetObject().Name() : label);
    }

private:
    std::vector<std::string>* setUpLog_;
};

}  // namespace testing_support
