// The copies between a pattern and its record in the pattern file.
#pragma once

#include "pattern/pattern.h"
#include "store/record.h"

// Copies the pattern into the record (texts and codes blank-padded to their
// widths, version letter "2"); the reserved fields are left as they are.
void patttorecord(const Pattern& p, PattRecord& r);

// Copies a loaded record into the pattern once its designer fields have been
// applied: the size (shown in the units just applied), the style codes with
// their display texts, the texts, needles, gauge and measurements, then the
// gauge per unit and the ease. The record's name and designer stay out.
void recordtopatt(const PattRecord& r, Pattern& p);
