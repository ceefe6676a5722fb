// The steps of calcpattern, each filling its share of the piece plan. They
// run in the order calcbody, calcneck, calcsleeve; later steps read what the
// earlier ones put in the plan.
#pragma once

#include <cstdint>

#include "calc/plan.h"
#include "pattern/message.h"
#include "pattern/pattern.h"

// Body widths and rows, the armhole, the body stitch-rows. 0 when a raglan
// check refuses the design (its message has gone to msg).
int16_t calcbody(const Pattern& p, PiecePlan& plan, const MsgFn& msg);

// Underarm cast-off and decreases of set-in and raglan armholes (and of a
// drop shoulder without sleeves); 0 when the raglan line cannot be knitted.
int16_t armholestep(const Pattern& p, PiecePlan& plan, const MsgFn& msg);

// Stepped cast-off of a set-in shoulder (nothing for boat necks).
void shoulderplan(const Pattern& p, PiecePlan& plan);

// Spreads sts over steps cast-offs: the first ones take sts / steps, the
// last sts % steps take one more.
void castoffsteps(PiecePlan& plan, int16_t sts, int16_t steps);

// Fronts, neckline, collar and cardigan bands; 0 when the neck cannot be
// shaped.
int16_t calcneck(const Pattern& p, PiecePlan& plan, const MsgFn& msg);

// Sleeve ribbing, widths, increases and rows, then the sleeve top; 0 when
// the sleeve cap cannot be shaped.
int16_t calcsleeve(const Pattern& p, PiecePlan& plan, const MsgFn& msg);

// Top of a set-in sleeve (the cap) or of a raglan sleeve; 0 when a set-in
// cap is too shallow for its decreases.
int16_t sleevetopstep(const Pattern& p, PiecePlan& plan, const MsgFn& msg);

// Sends text to msg when a callback is connected.
inline void tell(const MsgFn& msg, const char* text) {
  if (msg) msg(text);
}
