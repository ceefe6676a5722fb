// The garment calculation: turns the finished measurements and the gauge of
// a pattern into its piece plan, refusing designs that cannot be shaped.
// Pure: reads only the pattern, writes only the plan and the message callback.
#pragma once

#include <cstdint>

#include "calc/plan.h"
#include "pattern/message.h"
#include "pattern/pattern.h"

// Rounds a width or depth up to a whole count (any fraction of 0.01 or more
// counts) and then up to an even number.
int16_t roundeven(float x);

// Computes the whole plan, starting from an empty one. 1 on success; 0 when
// the design is refused, after its message has gone to msg (the plan is then
// partly computed). The raglan width warning also goes to msg. msg may be
// empty.
int16_t calcpattern(const Pattern& p, PiecePlan& plan, const MsgFn& msg);

// Number of shoulder cast-off steps (1 to 6): mode 1 from the measurements,
// mode 2 from plan.shouldersts.
int16_t shouldersteps(const Pattern& p, const PiecePlan& plan, int16_t mode);

// The raglan sleeve-top check: true for a raglan whose sleeve top is wider
// than the neckline can take. The design is still knitted.
bool raglantoowide(const Pattern& p, const PiecePlan& plan);
inline constexpr const char* raglanwarning =
    " WARNING. Sleeve too wide for raglan shaping. Will make neckline too big.";

// The refusals calcpattern sends to its message callback.
inline constexpr const char* raglanflat = " ERROR. Armhole decreases too flat for raglan shaping.";
inline constexpr const char* raglansteep =
    " ERROR. Armhole decreases too steep for raglan shaping.";
inline constexpr const char* scooptoonarrow =
    " ERROR. Not enough difference between front/back neck widths to shape scoop.";
inline constexpr const char* necktooshallow =
    " ERROR. Neckline is too shallow for the shaping requested.";
// A V neck as wide as the distance between the shoulders has no side
// decreases to shape it.
inline constexpr const char* vnecktoowide = " ERROR. Front neck too wide for V neckline shaping.";
// A round neck wider than the distance between the shoulders would need a
// negative number of side decreases.
inline constexpr const char* necktoowide = " ERROR. Front neck too wide for the shoulder width.";
// A raglan front neck whose sides hold fewer stitches than the raglan
// decreases still to come.
inline constexpr const char* ragnecktoowide =
    " ERROR. Front neck too wide or too deep for raglan shaping.";
// An armhole too shallow for its cast-off and decreases, or a body too short
// for its armhole and shoulder rows.
inline constexpr const char* armholetooshallow =
    " ERROR. Armhole is too shallow for the shaping requested.";
inline constexpr const char* bodytooshort =
    " ERROR. Body is too short for the armhole and shoulder shaping.";
// A sleeve cap lower than the underarm shaping it must continue.
inline constexpr const char* captooshallow =
    " ERROR. Sleeve cap is too shallow for the shaping requested.";
