// Today's date as the main window shows it and new patterns store it.
#pragma once

// "May 3, 1992" padded with blanks to 18 characters (longer dates cut at 18),
// written to todaydate with its NUL. month is 1 to 12.
void makedate(char (&todaydate)[20], int year, int month, int day);
