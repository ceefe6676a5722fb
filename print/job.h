// The state of one printout, passed by reference to every writer, so a
// printout can be produced twice in one process with the same bytes.
#pragma once

#include <cstdint>

#include "calc/plan.h"
#include "pattern/pattern.h"
#include "print/engine.h"

struct PrintJob {
  PrintJob(const Pattern& pattern, const PiecePlan& pieceplan) : patt(pattern), plan(pieceplan) {}

  PageEngine page;
  const Pattern& patt;
  const PiecePlan& plan;

  int16_t byhand = 0;        // body knitted by hand
  int16_t stepno = 0;        // number of the next numbered step of the section
  char vneckstart = ' ';     // V neck: 'E' at, 'D' below, 'S' above the armhole start
  int16_t backshldstep = 5;  // step number the back printed for its shoulder shaping

  // Front neck division (set by neckdivcounts).
  int16_t armtoneckrows = 0;
  int16_t neckdivsts = 0;

  // Collar state (set by shoulderseams).
  int16_t collarbyhand = 0;
  int16_t squarenote = 0;
  float collarratio = 1.17f;
  char firstside[6] = "left";
  char secondside[6] = "right";
  char firstsidecaps[6] = "LEFT";
  char secondsidecaps[6] = "RIGHT";

  // Shawl collar short rows.
  int16_t shawlturns = 0;
  int16_t shawlsidests = 0;
  int16_t shawlbacksts = 0;
  int16_t turnsts = 0, turnreps = 0, turnsts2 = 0, turnreps2 = 0;

  // Needle table read for the needle of a hand-knitted shawl collar on a
  // machine-knitted body (two standard sizes thicker than the ribbing needle).
  const char* needlepath = "vns_ndl.dat";

  // Yarn quantity: what one ball knits (0, 0 when the amount is not asked).
  int16_t ballsts = 0;
  int16_t ballrows = 0;
};
