// The piece plan: every stitch and row count the printed instructions use,
// computed from the current pattern by calcpattern().
//
// Counts are stitches (sts) or rows; "whole" is across the whole piece (or
// both sides of it), "each side" is one edge, one shoulder or one neck side
// of a piece. Each field names what fills it: calcpattern itself or one of
// its steps (calc/shaping.h, run in the order calcbody, calcneck,
// calcsleeve); print/ only reads the plan. A field a design does not use
// stays 0.
#pragma once

#include <cstdint>

struct PiecePlan {
  // Body. A pullover's front starts as the back does.

  // Sts cast on for the back's ribbing, whole: half the bottom ribbing
  // measurement and 2 seam sts. calcbody.
  int16_t backribsts = 0;
  // Sts of the back above the ribbing, whole: half the chest and 2 seam sts,
  // never fewer than backribsts. calcbody.
  int16_t backsts = 0;
  // Sts of the back neck, whole. calcbody.
  int16_t backnecksts = 0;
  // Rows of the body ribbing: the depth with 17 % more rows for ribbing.
  // calcpattern.
  int16_t bodyribrows = 0;
  // Rows of the sleeve ribbing, or of the band round a sleeveless armhole or
  // a cap sleeve, likewise. calcpattern.
  int16_t sleeveribrows = 0;
  // Rows of the collar or neckband: 17 % more for ribbing, none more for a
  // rolled edge, cowl, shawl collar or boat neck band. calcpattern.
  int16_t collarrows = 0;
  // Rows from the top of the ribbing to the top of the piece, the shoulder
  // steps included; a boat neck's band knitted on top is left out. calcbody.
  int16_t bodyrows = 0;
  // Rows from the underarm to the start of the shoulder steps: half the
  // armhole, with the band of a sleeveless armhole, less a boat neck's band.
  // calcbody.
  int16_t armholerows = 0;
  // Rows from the top of the ribbing to the underarm:
  // bodyrows - armholerows - 2 x shldsteps. calcbody.
  int16_t rowstoarmhole = 0;
  // Sts across the piece once the armhole is shaped, whole: for a set-in
  // armhole (or a sleeveless drop shoulder) the back width and 2 seam sts,
  // at most backsts; backsts less both cast-offs for a raglan; backsts for a
  // drop shoulder; backsts and both cap cast-ons for a cap sleeve. calcbody
  // (armholestep, or the cap sleeve's own step).
  int16_t armholests = 0;
  // Sts of one shoulder, each side: (armholests - backnecksts) / 2; 0 for a
  // raglan. calcbody.
  int16_t shouldersts = 0;
  // Cap sleeve: sts cast on for the cap at the underarm, each side: the
  // sleeve length less its band. calcbody.
  int16_t capcaston = 0;
  // Cap sleeve on a set-in shoulder: how many of the capcaston sts are added
  // one at a time, each side, on alternate rows after the first cast-on
  // (print/capshape.h); 0 otherwise. calcbody. The default measurements of
  // the next design read it (tables/size.h).
  int16_t capsteps = 0;
  // Rows the armhole shaping takes from the underarm: 2 for the cast-off or
  // the cap cast-on, and 2 for each set-in decrease or cap step; 0 for a
  // drop shoulder with sleeves. calcbody. calcpattern refuses a design whose
  // armholerows cannot hold it.
  int16_t armholeshaperows = 0;

  // Armhole and raglan shaping.

  // Sts cast off at the underarm, each side, at the beginning of 2 rows, on
  // the body and on a set-in or raglan sleeve: by size 0.75 to 1.25 in, and
  // the band of a sleeveless armhole, no more than the width leaves beside
  // armholests. calcbody (armholestep).
  int16_t armholeoff = 0;
  // Set-in armhole (or a drop shoulder without sleeves): decreases after the
  // cast-off, each side, on alternate rows, down to armholests. calcbody
  // (armholestep).
  int16_t armholedecs = 0;
  // Decreases each side along a raglan line, on the body and the sleeve
  // alike, calcbody (armholestep); for a set-in sleeve the decreases of its
  // cap each side on alternate rows after armholedecs, calcsleeve
  // (sleevetopstep).
  int16_t capdecs = 0;
  // Raglan: how many of the capdecs decreases are worked on every row, on
  // every 2nd row and on every 3rd row, each side, over the armholerows - 2
  // rows above the cast-off (from the underarm up: every 3rd, then every
  // 2nd, then every row). calcbody (armholestep).
  int16_t ragevery1 = 0;
  int16_t ragevery2 = 0;
  int16_t ragevery3 = 0;

  // Shoulder cast-off steps of a set-in shoulder, each shoulder; 0 steps for
  // a boat neck, a raglan or a drop shoulder. Each step takes 2 rows.
  // calcbody (shoulderplan).

  // Steps in all: shldsteps1 + shldsteps2, 1 to 6.
  int16_t shldsteps = 0;
  // Sts cast off in each of the first shldsteps1 steps: shouldersts / shldsteps.
  int16_t shldoff1 = 0;
  int16_t shldsteps1 = 0;
  // Sts cast off in each of the last shldsteps2 steps, one more than
  // shldoff1 (0 when there are none): shldsteps2 is the remainder of
  // shouldersts / shldsteps.
  int16_t shldoff2 = 0;
  int16_t shldsteps2 = 0;

  // Fronts, neckline and collar. All calcneck unless named otherwise. For a
  // cardigan the front counts are of one front: half the pullover's and an
  // edge st.

  // Sts of a front above the ribbing: backsts for a pullover,
  // backsts / 2 + 1 for a cardigan.
  int16_t frontsts = 0;
  // Cardigan: sts cast on for one front's ribbing, backribsts / 2 + 1; 0 for
  // a pullover, whose front ribbing is the back's.
  int16_t frontribsts = 0;
  // Sts across the front where the neck begins: armholests, for a raglan
  // less the raglan decreases worked below the neck.
  int16_t fronttopsts = 0;
  // Sts of the neck's centre, cast off or slipped to a holder, whole: the
  // front neck width (a square neck: backnecksts); on each cardigan front
  // half of it and an edge st (a cardigan's V neck: 0).
  int16_t frontcentrests = 0;
  // Sts of each side of the neck where it begins:
  // (fronttopsts - frontcentrests) / 2; of a cardigan front
  // fronttopsts - frontcentrests.
  int16_t necksidests = 0;
  // Decreases at each neck side: necksidests - shouldersts; for a raglan
  // necksidests less the raglan decreases still to come and the 2 sts left
  // at the top.
  int16_t neckdecs = 0;
  // Rows of the front neck depth.
  int16_t neckrows = 0;
  // Rows from the underarm to the start of the neck:
  // armholerows + 2 x shldsteps - neckrows; 0 or less when the neck starts
  // at or below the underarm.
  int16_t neckstartrows = 0;
  // Rows from the top of the ribbing to the start of the neck:
  // rowstoarmhole + neckstartrows.
  int16_t rowstoneck = 0;
  // Rows worked even at each neck side after the last decrease.
  int16_t neckevenrows = 0;
  // V neck: rows from one decrease to the next.
  int16_t vneckevery = 0;
  // Scoop neck: of the neckdecs each side, scoopdecs1 on every row, then
  // scoopdecs2 on alternate rows.
  int16_t scoopdecs1 = 0;
  int16_t scoopdecs2 = 0;
  // Sts picked up along each side edge of the front neck (a V neck: one a
  // row, neckrows).
  int16_t neckedgests = 0;
  // Sts of the collar or neckband picked up round the neck, whole (of one
  // piece when collar2pieces); a raglan's includes the sleeve tops, each
  // less 2, added by calcsleeve (sleevetopstep).
  int16_t collarsts = 0;
  // Cardigan: sts across each front band: 1.5 in (or cm) at the gauge and
  // 1; with a single-band collar, which the bands run into, 1.5 times the
  // collar depth and 1; at least 7.
  int16_t bandsts = 0;
  // 1 when the collar is knitted in two pieces (a pullover's V neck with a
  // single or double band, a shawl collar on a machine-ribbed garment),
  // else 0: not a count.
  int16_t collar2pieces = 0;

  // Sleeves, or the bands of a sleeveless or cap-sleeved garment. All
  // calcsleeve.

  // Sts cast on for the cuff, or for the band round a sleeveless armhole or
  // a cap (17 % more there, as the band is ribbed), whole.
  int16_t sleeveribsts = 0;
  // Sts at the top of the sleeve at the underarm, whole: the upper arm; a
  // drop shoulder's the armhole less 1 in; a raglan's at least its cast-offs
  // and decreases.
  int16_t sleevetopsts = 0;
  // Sts at the bottom of the sleeve above the cuff, whole, never more than
  // sleevetopsts (nor so few that the increases would not fit the rows).
  int16_t sleevebotsts = 0;
  // Increases each side from sleevebotsts to sleevetopsts.
  int16_t sleeveincs = 0;
  // Rows from the top of the cuff to the underarm: the sleeve length less the
  // cuff.
  int16_t sleeverows = 0;
  // Rows from one increase to the next; 0 without increases.
  int16_t sleeveincevery = 0;
  // Rows even before the first increase and after the last (all the
  // sleeverows each when there are no increases).
  int16_t sleevestartrows = 0;
  int16_t sleevetoprows = 0;
  // Rows of the sleeve top above the underarm: a set-in cap's, or a raglan
  // sleeve's (armholerows); 0 for a drop shoulder. calcsleeve
  // (sleevetopstep).
  int16_t caprows = 0;
  // Sts left at the top of a set-in cap or a raglan sleeve, whole.
  // calcsleeve (sleevetopstep).
  int16_t captopsts = 0;

  // Stitch-rows for the yarn amount: sts times rows, summed over the pieces,
  // in 32-bit two's-complement arithmetic.

  // Back and front(s) less the neck opening, calcbody and calcneck; the
  // sleeves and their tops, calcsleeve.
  int32_t bodyyarn = 0;
  // The body ribbing, calcbody; the cuffs or bands, calcsleeve.
  int32_t ribyarn = 0;
  // A cardigan's front bands, calcneck; the collar, neckband or boat neck
  // bands, calcpattern.
  int32_t collaryarn = 0;

  bool operator==(const PiecePlan&) const = default;
};
