/*
 * Turns one placement row of the quest-start answer into plain numbers and strings, replacing
 * absent texts with empty ones.
 */
#include "state/session/StagePlacements.h"

#include "net/QuestRecords.h"
#include "state/LenientNumber.h"

// The type and performance codes stay plain integers, so a number outside CreationType or
// PrePerformance is kept as it came.
StagePlacements::StagePlacements(const net::wire::StagePlacement& row)
    : id(ParseInt32Leniently(row.id)),
      creation_type(ParseInt32Leniently(row.creation_type)),
      wave_group(ParseInt32Leniently(row.wave_group)),
      pre_performance(ParseInt32Leniently(row.pre_performance)),
      bgm_switch(row.bgm_switch.value_or("")),
      label(row.label.value_or("")),
      offset_x(ParseInt32Leniently(row.offset_x)),
      line_y(ParseInt32Leniently(row.line_y)),
      move_speed(ParseInt32Leniently(row.move_speed)),
      action_id(ParseInt32Leniently(row.action_id)),
      line_change_interval(row.line_change_interval.value_or("")),
      line_change_prob(ParseInt32Leniently(row.line_change_prob)) {}
