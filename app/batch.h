// The batch print command: tolvanik print NAME [--yarn STS ROWS] [--output FILE|-]
#pragma once

// argv[0] is the program, argv[1] "print". Returns the exit status.
int batchprint(int argc, char** argv);
