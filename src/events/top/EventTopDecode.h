#pragma once
// The decode of the event top's templates while its request is in flight, so that the answer's frame
// only instantiates them.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Runtime;
}  // namespace engine

/// Main thread only. Decodes the templates of the top's bundle and of the period's board bundle, with
/// the pictures they name, on worker threads. It lives on an object of its own at the scene root until
/// the request's end has been told (Finish or Drop) and the decode has ended. A template still decoding
/// when the top is built is read there, as without it.
class EventTopDecode final : public engine::Component {
public:
    static constexpr const char* ObjectName = "EventTopDecode";

    /// The bundles whose templates the top's opening instantiates.
    static std::vector<std::string> Bundles(int32_t eventId);
    static engine::Ref<EventTopDecode> Start(engine::Runtime& runtime, int32_t eventId);

    /// The answer has come: what the workers have finished is cached at once, and the decode goes on
    /// to its end without being waited for.
    void Finish();
    /// The request failed: the decode ends, and the bundles it loaded that nobody has borrowed since
    /// are unloaded again.
    void Drop();
    bool Decoding() const { return !decode_.Done(); }

protected:
    void Update() override { Collect(); }

private:
    /// Advances the decode; a failure inside it is logged and ends it.
    void Collect();

    engine::Routine decode_;
    std::vector<std::string> loadedHere_;
    bool finished_ = false;
};
