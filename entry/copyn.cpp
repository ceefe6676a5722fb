#include "entry/copyn.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "pattern/fatal.h"
#include "pattern/saturate.h"

void copyn(char* dest, std::size_t size, float value, int16_t nsig, int16_t ndec) {
  if (ndec != 1 && ndec != 2) throw FatalError("Ndec not equal 1 or 2 in copyn.");
  const double tenth = ndec == 1 ? 0.1 : 0.1 * 0.1;  // 0.1 to the power ndec
  const double scale = ndec == 1 ? 10.0 : 100.0;
  // A value that is no number at all (a damaged record) is held like one
  // out of range: at 0, the value a saturating conversion gives it.
  if (std::isnan(value)) value = 0;
  // Round to ndec decimals through a 16-bit count, kept inside its range.
  const int16_t count = trunc16((value + 0.5 * tenth) * scale);
  const float rounded = static_cast<float>(count) / static_cast<float>(scale);

  if (nsig != 4 && nsig != 5) throw FatalError("Nsig not equal 4 or 5 in copyn.");
  char text[32];
  std::snprintf(text, sizeof text, nsig == 4 ? "%4g" : "%5g", static_cast<double>(rounded));

  std::size_t blanks = std::strspn(text, " ");
  std::size_t keep = 0;
  if (value < 10) ++keep;
  if (nsig == 5 && ndec == 1 && value < 100) ++keep;
  if (keep > blanks) keep = blanks;
  const std::size_t dropped = blanks - keep;

  // The text from its keep-th-last leading blank onward, then the dropped blanks.
  const std::size_t len = std::strlen(text);
  char out[32];
  std::memcpy(out, text + dropped, len - dropped);
  std::memset(out + len - dropped, ' ', dropped);
  out[len] = '\0';
  if (size > 0) std::snprintf(dest, size, "%s", out);
}
