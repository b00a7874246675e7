#pragma once
// The full-screen movie overlay of the action scripts' movie command: it hides the main canvas,
// plays a movie on its object's movie player, holds the timed events while it runs and removes
// itself when the movie has ended.

#include "engine/Component.h"
#include "engine/Ref.h"

#include <functional>
#include <string>

namespace engine {
class Object;
}

/// Lives on the built-in template "Prefabs/Common/MovieScreen" beside a platform::MoviePlayer. Acts
/// when it comes into being (set ActiveMain before, as the template does), once a frame and when
/// destroyed. A movie that cannot be played ends the overlay as the end of a movie does.
class MovieOverlaySet final : public engine::Component {
public:
    static constexpr const char* DefaultFilePath = "b00005_ultmov.bytes";
    static constexpr float DesignWidth = 1136;
    static constexpr float DesignHeight = 640;

    /// The movie file name, shared by every overlay; the movie command sets it before it makes one.
    static const std::string& FilePath();
    static void SetFilePath(std::string fileName);
    /// Tests only: the default file name again.
    static void Reset();
    /// Where the named movie is read: the downloaded "Download/Movie/" file once the download step has
    /// passed and the file is there, else "Movie/" in the built-in resources. Empty, and logged, for a
    /// name that is empty or holds "/", "\" or "..", since it comes from script content.
    static std::string MoviePathOf(const std::string& fileName);

    /// Run once, when the movie has ended.
    std::function<void()> OnEnd;
    /// When false the main canvas is hidden while the overlay exists.
    bool ActiveMain = false;

    void ReadFields(const engine::FieldReader& fields) override;
    void WriteFields(engine::FieldWriter& fields) const override;

protected:
    /// Fits the 1136 x 640 frame to the height of "MainCanvas" (640 without a rectangle), hides the
    /// canvas, starts the movie and pauses the timed events.
    void SetUp() override;
    void Update() override;
    /// Shows the main canvas again; the timed events go on also when the overlay goes before its end.
    void OnDestroy() override;

private:
    void HoldTimedEvents(bool hold);

    engine::Ref<engine::Object> main_;
    bool playable_ = false;
    bool holding_ = false;
    bool ended_ = false;
};
