#pragma once
// The movie player stand-in: a component that plays a movie file by the frame clock and reports
// its end. There is no video decoder: a movie file here is a text whose first line is
// "movie <length in milliseconds>" (what follows is not read), and anything else is unplayable.
// A file that is missing or unplayable, and an address that would have to be streamed, end in
// the Error status at the next frame, so that nobody waits for them.

#include "engine/Component.h"

#include <cstdint>
#include <string>

namespace platform {

enum class MovieStatus { Stop, Prep, Playing, PlayEnd, Error };

class MoviePlayer : public engine::Component {
public:
    /// A file path, or a "file://" address.
    void SetFile(std::string path) { path_ = std::move(path); }
    const std::string& File() const { return path_; }

    /// The movie opens at the next frame.
    void Play();
    void Stop();
    void Pause(bool paused) { paused_ = paused; }

    MovieStatus Status() const { return status_; }
    /// PlayEnd or Error: nothing more will happen until the next Play.
    bool Finished() const { return status_ == MovieStatus::PlayEnd || status_ == MovieStatus::Error; }
    /// Why it is in the Error status.
    const std::string& ErrorMessage() const { return error_; }
    std::int64_t TimeMs() const { return static_cast<std::int64_t>(timeMs_); }
    std::int64_t LengthMs() const { return lengthMs_; }

protected:
    void Update() override;

private:
    void Open();
    void Fail(std::string message);

    std::string path_;
    MovieStatus status_ = MovieStatus::Stop;
    std::string error_;
    double timeMs_ = 0;
    std::int64_t lengthMs_ = 0;
    bool paused_ = false;
};

}  // namespace platform
