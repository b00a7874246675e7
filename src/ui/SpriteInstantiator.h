#pragma once
// Spreads character sprite requests over frames: one queued request is handed out per frame.

#include "engine/SingletonComponent.h"

#include <deque>
#include <functional>
#include <string>

/// Main thread only; one live instance, reached through Instance().
class SpriteInstantiator : public SingletonComponent<SpriteInstantiator> {
public:
    enum class Status { Idling = 0, Running = 1 };

    struct SpriteInstantiateRequest {
        std::string charaName;
        std::function<void(const std::string&)> onInstantiated;
    };

    void SendInstantiateRequest(std::string charaName, std::function<void(const std::string&)> onInstantiated);
    /// Running while a request waits.
    Status GetState() const { return m_RequestQueue_.empty() ? Status::Idling : Status::Running; }

protected:
    void Update() override;

private:
    std::deque<SpriteInstantiateRequest> m_RequestQueue_;
};
