#pragma once
// A stand-in for the later screens that records the scene switches and title steps asked of it.

#include "net/request/ResultScreens.h"

#include <string>
#include <vector>

namespace shell_testing {

class RecordingResultScreens final : public ResultScreens {
public:
    RecordingResultScreens() { SetResultScreens(this); }
    ~RecordingResultScreens() override { SetResultScreens(nullptr); }
    RecordingResultScreens(const RecordingResultScreens&) = delete;
    RecordingResultScreens& operator=(const RecordingResultScreens&) = delete;

    void NextSceneTitle() override { steps.push_back("NextSceneTitle"); }
    void PlayTitleReturn() override { steps.push_back("PlayTitleReturn"); }

    std::vector<std::string> steps;
};

}  // namespace shell_testing
