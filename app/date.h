// Today's date as the main window shows it and new patterns store it.
#pragma once

#include "pattern/pattern.h"

// A day of the calendar: the date the program starts on.
struct Date {
  int year = 1992;
  int month = 1;  // 1 to 12
  int day = 1;
};

// Today's date: as many characters as a pattern's start date holds (18),
// which a new pattern takes from it, and the NUL.
using DateText = char[sizeof Pattern::startdate];

// "May 3, 1992" padded with blanks to 18 characters (longer dates cut at 18),
// written to todaydate with its NUL. month is 1 to 12.
void makedate(DateText& todaydate, int year, int month, int day);
