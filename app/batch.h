// The commands without screens: tolvanik print NAME [options] and
// tolvanik list.
#pragma once

// argv[0] is the program, argv[1] "print". Returns the exit status.
int batchprint(int argc, char** argv);

// tolvanik list: the names of the stored patterns, one a line, in file
// order. 0 listed; 1 for a missing, unreadable or damaged pattern file; 2
// for arguments after "list".
int batchlist(int argc, char** argv);
