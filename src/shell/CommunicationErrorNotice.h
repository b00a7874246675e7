#pragma once
// The small message that a communication failed, for an answer a screen cannot take whole.

class CommonPopup;

/// The CommunicationError node of the small message popup; its OK only closes it. nullptr (logged by
/// the popup) without its template. Main thread only.
CommonPopup* OpenCommunicationErrorNotice();
