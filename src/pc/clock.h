#pragma once
// The run-time library's time services, on the process's time zone (TZ).

#include <ctime>
#include <string>

namespace pc {

// The system clock of the installed machine (a test may fix it).
std::time_t clockNow();
// Local broken-down time, with the time zone's daylight-saving rule.
std::tm localTime(std::time_t t);
// The local time for a broken-down local date and time; tm_isdst = -1 lets the rule decide.
std::time_t makeLocalTime(std::tm local);
// The standard 24-character date text, "Wed Mar 16 00:00:00 1994" (no newline).
std::string dateText(std::time_t t);
// The same of a broken-down local time.
std::string dateText(const std::tm& local);
// Seconds local standard time lies west of UTC (21600 for US Central).
long standardSecondsWest();

}  // namespace pc
