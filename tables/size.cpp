#include "tables/size.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "calc/calc.h"
#include "pattern/fatal.h"
#include "pattern/saturate.h"
#include "pattern/styles.h"
#include "pattern/textnumber.h"

namespace {

// ---- Reading the table ----

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

constexpr int rowfields = 18;  // index, sex, size, index, fourteen measurements

bool spacechar(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The next blank-separated word; false at the end of the file.
bool readword(std::FILE* f, std::string& word) {
  word.clear();
  int c = std::getc(f);
  while (spacechar(c)) c = std::getc(f);
  for (; c != EOF && !spacechar(c); c = std::getc(f)) word += static_cast<char>(c);
  return !word.empty();
}

std::array<float*, 14> reals(SizeRow& r) {
  return {&r.szwaist,     &r.szhip,       &r.szwaistlen, &r.szbackwidth, &r.szsleeve,
          &r.szwrist,     &r.szupperarm,  &r.szarmdepth, &r.szeasescale, &r.szbackneck,
          &r.szneckdepth, &r.szsleeveadd, &r.szribdepth, &r.szbanddepth};
}

// Reads one row as a whole (a row may span lines). False at the end of the
// file and for a row that cannot be read: a missing field, or a number
// field that is not a number.
bool readrow(std::FILE* f, char& sex, int& size, SizeRow& row) {
  std::string w[rowfields];
  for (std::string& word : w)
    if (!readword(f, word)) return false;
  int ignored = 0;
  if (!readinteger(w[0], ignored) || !readinteger(w[2], size) || !readinteger(w[3], ignored))
    return false;
  sex = w[1][0];
  std::array<float*, 14> out = reals(row);
  for (std::size_t i = 0; i < out.size(); ++i)
    if (!readreal(w[4 + i], *out[i])) return false;
  return true;
}

// ---- Default measurements ----

// A real stored into a whole number and back.
double truncated(double x) {
  return static_cast<double>(trunc32(x));
}

// R(x): to the whole centimetre, or to the tenth of an inch, half up:
// add half the last place, keep the places, drop the rest.
float roundmeasure(float x, bool cm) {
  if (cm) return static_cast<float>(truncated(x + 0.5));
  return static_cast<float>(truncated((x + 0.05) * 10.0)) / 10.0f;
}

// C's fabs: its result is a double, so what follows it is done in double.
double absd(float x) {
  return std::fabs(static_cast<double>(x));
}

float easestyle(const Pattern& p) {
  if (is(p.ease, "S")) return -0.75f;
  if (is(p.ease, "T")) return 0.75f;
  if (is(p.ease, "M")) return 1.75f;
  if (is(p.ease, "C")) return 3.0f;
  return 4.5f;  // "O", and any code not in the table
}

float collardepth(const Pattern& p, const SizeRow& s) {
  float c;
  if (is(p.collar, "D")) {
    c = is(p.neckline, "S") ? s.szbanddepth * 1.5 : s.szbanddepth * 2.0;
  } else if (is(p.collar, "R")) {
    c = s.szribdepth;
  } else if (is(p.collar, "S") || is(p.collar, "T")) {
    c = s.szribdepth * 2.0;
  } else if (is(p.collar, "C")) {
    c = s.szribdepth * 4.5;
  } else if (isboatneck(p)) {  // single band
    c = s.szribdepth;
  } else {
    c = is(p.neckline, "S") ? s.szbanddepth * 0.75 : s.szbanddepth;
  }
  return c;
}

// Body length factor by length style.
float lengthfactor(const Pattern& p) {
  if (is(p.garmlength, "W")) return 1.0f;
  if (is(p.garmlength, "R")) return 1.25f;
  if (is(p.garmlength, "H")) return is(p.sex, "C") ? 1.51f : 1.55f;
  return 1.8f;  // coat
}

bool hiporcoat(const Pattern& p) {
  return is(p.garmlength, "H") || is(p.garmlength, "C");
}

}  // namespace

int16_t readsizetable(const Pattern& p, SizeRow& row, const MsgFn& msg, const char* path) {
  File f(std::fopen(path, "r"), &std::fclose);
  if (!f) throw FileError(sizemissing);
  char sex = 0;
  int size = 0;
  SizeRow r;
  while (readrow(f.get(), sex, size, r)) {
    if (sex != p.sex[0] || size != p.stdsize) continue;
    if (is(p.units, "M"))
      for (float* v : reals(r)) *v = *v * p.unitfactor;
    row = r;
    return 1;
  }
  // A read error (the name taken by a folder, a failing disk) is not the
  // end of the table.
  if (std::ferror(f.get()))
    throw FileError(std::string("Size table cannot be read: ") + std::strerror(errno) + ".");
  if (msg) msg(sizenotfound);
  return 0;
}

int16_t dfltmeasure(Pattern& p, const PiecePlan& plan, SizeRow& row, const MsgFn& msg,
                    const char* path) {
  if (readsizetable(p, row, msg, path) == 0) return 0;
  const SizeRow& s = row;
  const bool cm = is(p.units, "M");
  auto R = [cm](float x) { return roundmeasure(x, cm); };

  // The size in the pattern's unit, and the ease.
  float Z = p.stdsize;
  if (cm) Z = trunc16(p.stdsize * p.unitfactor) + (p.stdsize < 26 ? 1 : 0);
  float e = easestyle(p);
  p.easeamt = s.szeasescale * e;
  float G = absd(p.easeamt) / Z + 1.0;  // widening of the widths that grow with the ease

  // Ribbing and collar depths.
  p.bodyribdepth = R(s.szribdepth);
  if (is(p.sleeve, "F") || is(p.sleeve, "T"))
    p.sleeveribdepth = R(p.bodyribdepth - 0.5 * p.unitfactor);
  else
    p.sleeveribdepth = R(s.szbanddepth);
  p.collarlength = R(collardepth(p, s));

  // Body length and width.
  float k = lengthfactor(p);
  p.bodylength = R(absd(p.easeamt / 4) + k * s.szwaistlen + s.szribdepth * 0.5);
  float t = Z + p.easeamt;
  if (hiporcoat(p) && s.szhip + p.easeamt > t) t = s.szhip + p.easeamt;
  p.chest = R(t);

  // Bottom ribbing: at the waist, at the hip, or between them for a regular
  // length by how far below the waist it ends.
  float w;
  if (is(p.garmlength, "W")) {
    w = s.szwaist;
  } else if (hiporcoat(p)) {
    w = s.szhip;
  } else {
    float a = p.bodylength - absd(p.easeamt / 4) - s.szwaistlen;
    float b = s.szwaistlen * (is(p.sex, "C") ? 0.51 : 0.55);
    w = s.szwaist + (s.szhip - s.szwaist) * a / b;
  }
  w = w + p.easeamt / 4;
  if (w > p.chest) w = p.chest - 0.05;
  p.bodyrib = R(w);

  p.backwidth = R(s.szbackwidth * G);

  // Sleeve length.
  float add = s.szsleeveadd;
  if (e < 1.0)
    add = add / 2;
  else if (e > 2.0)
    add = add * 1.5;
  t = s.szsleeve + add;
  if (is(p.sleeve, "T")) t = t * 0.75;
  if (is(p.sleeve, "S")) t = t * 0.3;
  if (is(p.sleeve, "C")) t = s.szbanddepth;
  if (is(p.sleeve, "I")) t = 0;
  p.sleevelength = R(t);

  // Sleeve widths.
  float top = s.szupperarm + p.easeamt;
  w = s.szwrist * 1.2;
  if (is(p.sleeve, "T")) w = (s.szupperarm - w) * 0.25 + w;
  float bottom = absd(p.easeamt) / 2 + w;
  if (is(p.sleeve, "S")) bottom = top * 0.9;
  if (top < bottom) top = bottom + 0.05;
  p.sleevetop = R(top);
  p.sleevebottom = R(bottom);
  p.sleeverib = R(bottom * 0.9);

  // Neck.
  float back = 0, front = 0, depth = 0;
  if (is(p.neckline, "A")) {
    back = 0;
  } else if (is(p.neckline, "B")) {
    back = p.backwidth * 0.7;
  } else if (is(p.neckline, "Q")) {
    back = p.backwidth * 0.5;
    front = back;
  } else if (is(p.neckline, "S")) {
    back = p.backwidth * 0.6;
    front = back / 3;
  } else {
    back = s.szbackneck * G;
    if (is(p.neckline, "V")) {
      if (is(p.garmstyle, "C"))
        front = 0;
      else
        front = is(p.collar, "S") ? back / 2 : s.szbanddepth;
    } else {
      front = back / 2;
      depth = s.szneckdepth;
    }
  }
  p.backneck = R(back);
  p.frontneckwidth = R(front);
  p.frontneckdepth = R(depth);

  // Armhole, and the band widths of sleeveless and cap-sleeved garments.
  float a = absd(p.easeamt) / 4;
  if ((is(p.shoulder, "D") && !is(p.sleeve, "I")) || is(p.shoulder, "R")) a = a * 2;
  float armdepth = s.szarmdepth + a;
  p.armhole = R(armdepth * 2);
  if (p.sleevetop > p.armhole) p.sleevetop = p.armhole;
  if (is(p.sleeve, "I")) {
    p.sleeverib = R((armdepth * 2 + p.sleeveribdepth * 4) * 0.9);
  } else if (is(p.sleeve, "C")) {
    if (plan.capsteps != 0)
      p.sleeverib = R((armdepth * 2 - 2 * p.stsperunit / p.rowsperunit) * 0.9);
    else
      p.sleeverib = R(armdepth * 2 * 0.9);
  }

  // Neck depths measured from the armhole.
  float x = armdepth;
  if (is(p.shoulder, "S")) x = x + 2 * shouldersteps(p, plan, 1) / p.rowsperunit;
  if (is(p.sleeve, "I")) x = x + s.szbanddepth;
  if (is(p.neckline, "Q")) p.frontneckdepth = is(p.collar, "S") ? R(x * 0.8) : R(x * 0.7);
  if (is(p.neckline, "S")) p.frontneckdepth = R(x * 0.6);
  if (is(p.neckline, "V")) p.frontneckdepth = R(x);
  return 1;
}
