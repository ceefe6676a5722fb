// The print driver: the heading, the pieces in hand or machine order, the
// finishing and the yarn amount.
#pragma once

#include <cstdint>

#include "print/job.h"

void printheading(PrintJob& j);
void handpieces(PrintJob& j);
void printfinishing(PrintJob& j, int16_t withyarn);
void printyarn(PrintJob& j);
