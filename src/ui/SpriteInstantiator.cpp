/*
 * Queues requests in arrival order and answers the oldest one in each Update.
 */
#include "ui/SpriteInstantiator.h"

#include <utility>

void SpriteInstantiator::SendInstantiateRequest(std::string charaName,
                                                std::function<void(const std::string&)> onInstantiated) {
    m_RequestQueue_.push_back({std::move(charaName), std::move(onInstantiated)});
}

void SpriteInstantiator::Update() {
    if (m_RequestQueue_.empty()) return;
    // Taken off the queue before the call, so the callback can queue another request.
    SpriteInstantiateRequest request = std::move(m_RequestQueue_.front());
    m_RequestQueue_.pop_front();
    if (request.onInstantiated) request.onInstantiated(request.charaName);
}
