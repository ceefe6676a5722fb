// tolvanik export NAME (--json | --csv) [--output FILE|-] with the yarn
// options of the batch print: the design and its computed plan for other
// programs, written as the batch print writes a printout.
#pragma once

// argv[0] is the program, argv[1] "export". Returns the exit status: those
// of the batch print.
int batchexport(int argc, char** argv);
