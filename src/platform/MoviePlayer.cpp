#include "platform/MoviePlayer.h"

#include "engine/Log.h"
#include "engine/Runtime.h"

#include <charconv>
#include <fstream>
#include <string_view>

namespace platform {

void MoviePlayer::Play() {
    status_ = MovieStatus::Prep;
    error_.clear();
    timeMs_ = 0;
    lengthMs_ = 0;
    paused_ = false;
}

void MoviePlayer::Stop() {
    status_ = MovieStatus::Stop;
    timeMs_ = 0;
}

void MoviePlayer::Fail(std::string message) {
    engine::Log(engine::LogLevel::Warning, "movie: " + message);
    error_ = std::move(message);
    status_ = MovieStatus::Error;
}

void MoviePlayer::Open() {
    std::string_view path = path_;
    constexpr std::string_view fileScheme = "file://";
    if (path.starts_with(fileScheme)) path.remove_prefix(fileScheme.size());
    else if (path.find("://") != std::string_view::npos) return Fail("cannot stream " + path_ + " on this desktop");

    std::ifstream file{std::string(path)};
    if (!file) return Fail("no movie at " + path_);
    std::string line;
    std::getline(file, line);
    if (line.ends_with('\r')) line.pop_back();
    constexpr std::string_view magic = "movie ";
    std::int64_t length = -1;
    if (line.starts_with(magic)) {
        const char* digits = line.data() + magic.size();
        const auto [end, error] = std::from_chars(digits, line.data() + line.size(), length);
        if (error != std::errc() || end != line.data() + line.size()) length = -1;
    }
    if (length < 0) return Fail(path_ + " is not a playable movie");
    lengthMs_ = length;
    status_ = MovieStatus::Playing;
}

void MoviePlayer::Update() {
    if (status_ == MovieStatus::Prep) {
        Open();
        return;
    }
    if (status_ != MovieStatus::Playing || paused_) return;
    timeMs_ += GetRuntime().UnscaledDeltaTime() * 1000.0;
    if (timeMs_ >= static_cast<double>(lengthMs_)) status_ = MovieStatus::PlayEnd;
}

}  // namespace platform
