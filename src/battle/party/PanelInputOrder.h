#pragma once
// The per-frame order of the panel input: the pointer is sampled, automatic keys are injected, the
// trace grows from the newest keys, and a tap on a panel is read last, in the frame the trace is issued.

namespace panel_input_order {

inline constexpr int TouchController = -40;
inline constexpr int AutoBattle = -30;
inline constexpr int TraceController = -20;
inline constexpr int TapHandler = -10;

}  // namespace panel_input_order
