// The even decrease phrase: spreads the decreases of one row as a repeat
// the knitter can follow, with the plain stitches split between both ends
// so that every stitch of the row is used once.
#include <cstdio>
#include <cstring>

#include "print/engine.h"
#include "print/format.h"
#include "print/phrases.h"

namespace {

// Prints a stitch text as a continuation, in purl wording (P for K) when asked.
void say(PageEngine& e, bool purl, const char* text) {
  char buf[40];
  std::size_t n = std::strlen(text);
  if (n >= sizeof buf) n = sizeof buf - 1;
  for (std::size_t i = 0; i < n; ++i) buf[i] = (purl && text[i] == 'K') ? 'P' : text[i];
  buf[n] = '\0';
  pattout(e, kCont, "%s", buf);
}

// The texts of one repeat scheme, in knit wording.
struct Scheme {
  const char* s0;  // before the stitches worked first
  const char* s1;  // opens the repeat
  const char* s2;  // closes the repeat
  const char* s3;  // before the stitches worked last
};

constexpr Scheme kSchemes[] = {
    {"K", "K2tog *(K", "K2tog)*", "times, K"},                            // 1
    {"K", "K2tog *(K1", "K2tog K2tog)*", "times, K"},                     // 2
    {"K", "*(K1", "K2tog K2tog)*", "times, K"},                           // 3
    {"K", "K2tog *(", "K2tog)*", "times, K"},                             // 4
    {"K2tog", "times, K3tog *(K2tog", "times, K3tog)*", "times, K2tog"},  // 5
};

// from = 2 * to + 1 leaves no room for a repeat: one K3tog and to - 1 K2tog,
// the K2tog split before and after it.
void onek3tog(PageEngine& e, bool purl, int16_t to) {
  int16_t v = static_cast<int16_t>(to - 1);
  int16_t w1 = static_cast<int16_t>(v / 2);
  int16_t w0 = static_cast<int16_t>(v - w1);
  pattout(e, kCont, "Dec to");
  phrasenum(e, to);
  pattout(e, kCont, "by:");
  if (w0 > 0) {
    say(e, purl, "K2tog");
    phrasenum(e, w0);
    pattout(e, kCont, "times,");
  }
  say(e, purl, "K3tog");
  if (w1 > 0) {
    say(e, purl, ", K2tog");
    phrasenum(e, w1);
    pattout(e, kCont, "times");
  }
  pattout(e, kCont, ".");
}

// The matching increase: one M1 after every c stitches, the plain stitches
// left over split between both ends. More than doubling is left to the knitter.
void increase(PageEngine& e, bool purl, int16_t from, int16_t to) {
  int16_t incs = static_cast<int16_t>(to - from);
  if (incs > from) {
    pattout(e, kCont, "Use your own judgement how to increase from %3d sts to %3d sts.", from, to);
    return;
  }
  pattout(e, kCont, "Inc to");
  phrasenum(e, to);
  pattout(e, kCont, "by:");
  if (incs == 1) {
    say(e, purl, "K");
    phrasenum(e, static_cast<int16_t>(from - from / 2));
    say(e, purl, "M1, K to end.");
    return;
  }
  int16_t c = static_cast<int16_t>(from / incs);
  int16_t v = static_cast<int16_t>(from - incs * c);
  int16_t w1 = static_cast<int16_t>(v / 2);
  int16_t w0 = static_cast<int16_t>(v - w1);
  if (w0 > 0) {
    say(e, purl, "K");
    phrasenum(e, w0);
  }
  say(e, purl, "*(K");
  phrasenum(e, c);
  pattout(e, kCont, "M1)*");
  phrasenum(e, incs);
  pattout(e, kCont, "times");
  if (w1 > 0) {
    say(e, purl, ", K");
    phrasenum(e, w1);
  }
  pattout(e, kCont, ".");
}

}  // namespace

void evenly(PrintJob& j, int16_t from, int16_t to, const char* letter) {
  PageEngine& e = j.page;
  bool purl = std::strcmp(letter, "K") != 0;
  if (from < 1 || to < 1 || from == to) return;
  if (to > from) {
    increase(e, purl, from, to);
    return;
  }

  int16_t d = static_cast<int16_t>(from - to);
  float r = static_cast<float>(d) / from;
  int scheme;
  if (r <= 0.33)
    scheme = 1;
  else if (r < 0.4)
    scheme = (d % 2 != 0) ? 2 : 3;
  else if (r <= 0.5)
    scheme = 4;
  else
    scheme = 5;

  int u = 0, c = 0, v = 0;
  switch (scheme) {
    case 1:
      u = d - 1;
      c = from / d - 2;
      v = from - u * (c + 2) - 2;
      break;
    case 2:
      u = d / 2;
      c = 1;
      v = from - 5 * u - 2;
      break;
    case 3:
      u = d / 2;
      c = 1;
      v = from - 5 * u;
      break;
    case 4:
      u = d - 1;
      v = from - 2 * u - 2;
      break;
    default:
      u = d - to - 1;
      if (u == 0) {
        onek3tog(e, purl, to);
        return;
      }
      c = (to - 1) / (2 * u);
      v = (from - (2 * c + 3) * u - 3) / 2;
      break;
  }
  if (v < 0) {
    // Beyond three stitches into one the repeats cannot use every stitch.
    pattout(e, kCont, "Use your own judgement how to decrease from %3d sts to %3d sts.", from, to);
    return;
  }
  int w1 = v / 2;
  int w0 = v - w1;

  const Scheme& s = kSchemes[scheme - 1];
  pattout(e, kCont, "Dec to");
  phrasenum(e, to);
  char by[16];
  formattextf(by, sizeof by, "by: %s", s.s0);
  say(e, purl, by);
  phrasenum(e, static_cast<int16_t>(w0));
  if (u == 0) {
    say(e, purl, "K2tog, K to end.");
    return;
  }
  say(e, purl, s.s1);
  if (scheme == 1 || scheme == 5) phrasenum(e, static_cast<int16_t>(c));
  say(e, purl, s.s2);
  phrasenum(e, static_cast<int16_t>(u));
  say(e, purl, s.s3);
  phrasenum(e, static_cast<int16_t>(w1));
  if (scheme == 5) pattout(e, kCont, "times.");
}
