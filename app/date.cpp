/*
 * Turns a numeric date into English text of fixed width, padded with blanks or cut.
 */
#include "app/date.h"

#include <cstdio>

namespace {
constexpr const char* kMonths[] = {"January",   "February", "March",    "April",
                                   "May",       "June",     "July",     "August",
                                   "September", "October",  "November", "December"};
}

void makedate(DateText& todaydate, int year, int month, int day) {
  const char* name = month >= 1 && month <= 12 ? kMonths[month - 1] : "";
  char text[64];
  std::snprintf(text, sizeof text, "%s %d, %d", name, day, year);
  // With a four-digit year the longest date, such as September 30, 1992, fills exactly 18
  // characters.
  std::snprintf(todaydate, sizeof todaydate, "%-18.18s", text);
}
