// The current pattern: everything the user states about one garment, with the
// display texts of its option codes and the values derived from them.
#pragma once

#include <cstdint>
#include <cstring>

// Text fields are NUL-terminated character arrays one longer than their
// capacity, because the pattern file stores them at fixed widths.
struct Pattern {
  // Designer group (also a designer's defaults record).
  char designer[20] = " ";
  char bodymethod[2] = "M";
  char ribmethod[2] = "M";
  char needletype[2] = "M";
  char machbrand[3] = "BO";
  char ribfirst[2] = "F";
  char units[2] = "I";
  char scrcolour[2] = "M";
  char dfltresv1[4] = "001";
  char dfltresv2[2] = "1";
  char dfltresv3[3] = "22";
  char dfltresv4[4] = "333";

  // Identity.
  char pattname[16] = "";

  // Size and style group.
  char sex[2] = "W";
  int16_t stdsize = 36;  // chest size in whole inches, whatever the unit
  char ease[2] = "M";
  char garmtype[2] = "S";
  char garmstyle[2] = "P";
  char garmlength[2] = "R";
  char shoulder[2] = "D";
  char resvstyle[2] = "S";
  char sleeve[2] = "F";
  char neckline[2] = "R";
  char collar[2] = "B";
  char ribstitch[2] = "R";

  // Yarn and gauge group.
  char knitfor[20] = "";
  char startdate[19] = "";
  char finishdate[19] = "";
  char yarnname[30] = "";
  char yarncolour[30] = "";
  char yarncontent[35] = "";
  char washing[30] = "";
  int16_t resvint = 0;
  float bodyneedle = 0;
  float ribneedle = 0;
  float gaugests = 20.0f;   // stitches over 4 in (10 cm)
  float gaugerows = 28.0f;  // rows over 4 in (10 cm)

  // Finished measurements, in the pattern's unit.
  float chest = 0;
  float bodylength = 0;
  float bodyribdepth = 0;
  float bodyrib = 0;
  float backwidth = 0;
  float sleevelength = 0;
  float sleeveribdepth = 0;
  float sleeverib = 0;
  float armhole = 0;
  float sleevetop = 0;
  float sleevebottom = 0;
  float backneck = 0;
  float frontneckwidth = 0;
  float frontneckdepth = 0;
  float collarlength = 0;

  // Derived values.
  float stsperunit = 5.0f;
  float rowsperunit = 7.0f;
  float unitfactor = 1.0f;
  int16_t keyplate = 1;
  float easeamt = 0;
  int16_t dfltmeas = 1;

  // Display texts.
  char sexname[6] = "Woman";
  char sizename[4] = "36";
  char easename[12] = "Moderate";
  char garmtypename[8] = "Sweater";
  char garmstylename[9] = "Pullover";
  char garmlengthname[8] = "Regular";
  char shouldername[7] = "Drop";
  char sleevename[6] = "Full";
  char necklinename[16] = "Round";
  char collarname[13] = "Single Band";
  char ribstitchname[16] = "K1P1 Ribbing";
  char bodymethodname[8] = "Machine";
  char ribmethodname[8] = "Machine";
  char needletypename[9] = "Metric";
  char brandname[11] = "Bond";
  char ribfirstname[6] = "First";
  char unitsname[4] = "ins";
  char colourname[8] = "Magenta";
};

// True when the one-letter (or two-letter) code field equals code exactly.
inline bool is(const char* field, const char* code) {
  return std::strcmp(field, code) == 0;
}
