#include "app/batch.h"

// Filled in with the print driver.
int batchprint(int, char**) { return 2; }
