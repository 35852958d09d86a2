/*
 * Sets how long free turns take to come back, as plain integers whose unit is told by the name
 * alone: 7 days are 168 hours.
 */
#pragma once

/// The waits between free turns.
namespace Quorvel::Casino::DelaysDefs {

inline constexpr int FREE_WHEEL_DELAY_IN_HOURS = 24;
inline constexpr int FREE_PREMIUM_WHEEL_DELAY_IN_DAYS = 7;
inline constexpr int FREE_TICKET_DELAY_IN_HOURS = 24;
inline constexpr int FREE_PREMIUM_TICKET_DELAY_IN_DAYS = 7;
inline constexpr int REWARDED_VIDEO_DELAY_IN_HOURS = 8;
inline constexpr int REWARDED_VIDEO_TABLE_DELAY_IN_HOURS = 8;

} // namespace Quorvel::Casino::DelaysDefs
