#include "events/top/EventTop.h"

bool EventTop::m_Exec = false;
int32_t EventTop::m_EventId = 0;
QuestEventType EventTop::m_QuestEventType{};

void EventTop::StartEventTopRequest(int32_t eventId, QuestEventType type) {
    (void)eventId;
    (void)type;
}

bool EventTop::Exec() { return m_Exec; }

int32_t EventTop::EventId() { return m_EventId; }

EventTop* EventTop::Find() { return nullptr; }

void EventTop::Reset() {
    m_Exec = false;
    m_EventId = 0;
    m_QuestEventType = QuestEventType{};
}

void EventTop::PopUpBannerDisappear() {}
