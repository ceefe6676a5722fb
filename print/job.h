// The state of one printout, passed by reference to every writer, so a
// printout can be produced twice in one process with the same bytes.
#pragma once

#include <cstdint>

#include "calc/plan.h"
#include "calc/yarnband.h"
#include "pattern/pattern.h"
#include "print/engine.h"

struct PrintJob {
  PrintJob(const Pattern& pattern, const PiecePlan& pieceplan) : patt(pattern), plan(pieceplan) {}

  // ---- Where every writer prints: the page engine, owning the bytes.
  PageEngine page;

  // ---- What is printed, set by the driver (makeprintout) before the
  // first writer runs; the writers only read it.
  const Pattern& patt;
  const PiecePlan& plan;
  int16_t byhand = 0;     // body knitted by hand
  char vneckstart = ' ';  // V neck: 'E' at, 'D' below, 'S' above the armhole start
  // The needle table, read for the needle of a hand-knitted shawl collar on
  // a machine-knitted body (two standard sizes thicker than the ribbing
  // needle). From PrintRequest: a printout never looks in the working
  // directory on its own.
  const char* needlepath = "";
  // Yarn quantity: what one ball knits (0, 0 when the amount is not asked).
  int16_t ballsts = 0;
  int16_t ballrows = 0;
  // Yarn from the ball band and the swatch, when asked for (else nullptr).
  const YarnBand* band = nullptr;

  // ---- The number of the next numbered step of the section. Each section
  // sets it where its numbering starts and stepnext() moves it on; a step
  // printed by another file (the hand front's neckclose, the finishing's
  // cowlseam) continues the count.
  int16_t stepno = 0;

  // ---- Scratch values that one writer leaves for another. Each is set
  // before it is read in every printout; "set" and "read" name the routine
  // and its file.

  // set: backshoulder (back.cpp), the set-in shoulder's cast-off step.
  // read: neckclose (frontneck.cpp) and frontmachfinish (frontmachine.cpp),
  // which print "Cast off as for back step N".
  int16_t backshldstep = 5;

  // The front neck division. set: neckdivcounts (front.cpp).
  // read: frontarmhole (front.cpp) for both; the neck division and its side
  // counts (frontneck.cpp) for neckdivsts.
  int16_t armtoneckrows = 0;  // rows from the armhole start to the neck division
  int16_t neckdivsts = 0;     // stitches on the needle at the division

  // The collar. set: collarstate (seams.cpp), called by shoulderseams
  // before the collar and by cowlseam (cowl.cpp) in the finishing;
  // printcollar (collar.cpp) sets collarbyhand and squarenote for a square
  // neck given in hand instructions.
  // read: collarbyhand by collar.cpp, cowl.cpp, shawl.cpp; collarratio by
  // collarstart (collar.cpp) and the shawl collar (shawl.cpp); the side words
  // by the seams (seams.cpp), the pick-up lists (pickup.cpp) and the cowl
  // notes (cowl.cpp); squarenote by collarheading (collar.cpp).
  int16_t collarbyhand = 0;
  int16_t squarenote = 0;
  float collarratio = 1.17f;
  char firstside[6] = "left";
  char secondside[6] = "right";
  char firstsidecaps[6] = "LEFT";
  char secondsidecaps[6] = "RIGHT";
};
