// Placeholders for the work still to come (see app/later.h).
#include "app/later.h"

// Filled in with the print-source prompt and the yarn quantity screen: until
// then the last source answer stands and no yarn amount is asked.
PrintAnswers printanswers(Shell& sh) {
  PrintAnswers a;
  a.source = sh.printsource[0];
  return a;
}
