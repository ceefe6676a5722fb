#include "tables/size.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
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
  // The file is this reader's alone: no lock per character.
  int c = getc_unlocked(f);
  while (spacechar(c)) c = getc_unlocked(f);
  for (; c != EOF && !spacechar(c); c = getc_unlocked(f)) word += static_cast<char>(c);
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
  if (isskintightfit(p)) return -0.75f;
  if (istightfit(p)) return 0.75f;
  if (ismoderatefit(p)) return 1.75f;
  if (iscomfortablefit(p)) return 3.0f;
  return 4.5f;  // "O", and any code not in the table
}

float collardepth(const Pattern& p, const SizeRow& s) {
  float c;
  if (isdoubleband(p)) {
    c = isscoopneck(p) ? s.szbanddepth * 1.5 : s.szbanddepth * 2.0;
  } else if (isrollededge(p)) {
    c = s.szribdepth;
  } else if (isshawl(p) || isturtleneck(p)) {
    c = s.szribdepth * 2.0;
  } else if (iscowl(p)) {
    c = s.szribdepth * 4.5;
  } else if (isboatneck(p)) {  // single band
    c = s.szribdepth;
  } else {
    c = isscoopneck(p) ? s.szbanddepth * 0.75 : s.szbanddepth;
  }
  return c;
}

// Body length factor by length style.
float lengthfactor(const Pattern& p) {
  if (iswaistlength(p)) return 1.0f;
  if (isregularlength(p)) return 1.25f;
  if (ishiplength(p)) return forchild(p) ? 1.51f : 1.55f;
  return 1.8f;  // coat
}

bool hiporcoat(const Pattern& p) {
  return ishiplength(p) || iscoatlength(p);
}

// What every part of the defaults reads besides the pattern: the size row,
// the unit and the ease. Each part reads the measurements the parts before
// it have set, so they run in the order body, sleeve, armhole, neck.
struct Sizing {
  const SizeRow& row;
  bool cm;         // a centimetre pattern
  float size;      // the standard size in the pattern's unit
  float style;     // the ease style's factor of the row's ease scale
  float widening;  // how much the widths that grow with the ease grow: 1 and more

  float round(float x) const { return roundmeasure(x, cm); }
};

// Sets p.easeamt and gives what the parts read.
Sizing sizing(Pattern& p, const SizeRow& row) {
  const bool cm = ismetric(p);
  float size = p.stdsize;
  if (cm) size = trunc16(p.stdsize * p.unitfactor) + (p.stdsize < 26 ? 1 : 0);
  const float style = easestyle(p);
  p.easeamt = row.szeasescale * style;
  const float widening = absd(p.easeamt) / size + 1.0;
  return Sizing{row, cm, size, style, widening};
}

// The body ribbing depth, the body length, chest, bottom ribbing and back
// width.
void bodydefaults(Pattern& p, const Sizing& z) {
  const SizeRow& row = z.row;
  p.bodyribdepth = z.round(row.szribdepth);
  p.bodylength =
      z.round(absd(p.easeamt / 4) + lengthfactor(p) * row.szwaistlen + row.szribdepth * 0.5);
  float chest = z.size + p.easeamt;
  if (hiporcoat(p) && row.szhip + p.easeamt > chest) chest = row.szhip + p.easeamt;
  p.chest = z.round(chest);

  // Bottom ribbing: at the waist, at the hip, or between them for a regular
  // length by how far below the waist it ends.
  float rib;
  if (iswaistlength(p)) {
    rib = row.szwaist;
  } else if (hiporcoat(p)) {
    rib = row.szhip;
  } else {
    float belowwaist = p.bodylength - absd(p.easeamt / 4) - row.szwaistlen;
    float waisttohip = row.szwaistlen * (forchild(p) ? 0.51 : 0.55);
    rib = row.szwaist + (row.szhip - row.szwaist) * belowwaist / waisttohip;
  }
  rib = rib + p.easeamt / 4;
  if (rib > p.chest) rib = p.chest - 0.05;
  p.bodyrib = z.round(rib);

  p.backwidth = z.round(row.szbackwidth * z.widening);
}

// The sleeve ribbing depth, the sleeve length and widths.
void sleevedefaults(Pattern& p, const Sizing& z) {
  const SizeRow& row = z.row;
  if (isfullsleeve(p) || isthreequartersleeve(p))
    p.sleeveribdepth = z.round(p.bodyribdepth - 0.5 * p.unitfactor);
  else
    p.sleeveribdepth = z.round(row.szbanddepth);

  // A skintight or tight fit takes half the length allowance, a comfortable
  // or oversized one half again.
  float allowance = row.szsleeveadd;
  if (z.style < 1.0)
    allowance = allowance / 2;
  else if (z.style > 2.0)
    allowance = allowance * 1.5;
  float length = row.szsleeve + allowance;
  if (isthreequartersleeve(p)) length = length * 0.75;
  if (isshortsleeve(p)) length = length * 0.3;
  if (iscapsleeve(p)) length = row.szbanddepth;
  if (isinset(p)) length = 0;
  p.sleevelength = z.round(length);

  float top = row.szupperarm + p.easeamt;
  float wrist = row.szwrist * 1.2;
  if (isthreequartersleeve(p)) wrist = (row.szupperarm - wrist) * 0.25 + wrist;
  float bottom = absd(p.easeamt) / 2 + wrist;
  if (isshortsleeve(p)) bottom = top * 0.9;
  if (top < bottom) top = bottom + 0.05;
  p.sleevetop = z.round(top);
  p.sleevebottom = z.round(bottom);
  p.sleeverib = z.round(bottom * 0.9);
}

// The armhole, the sleeve top no wider than it, and the band widths of
// sleeveless and cap-sleeved garments. Gives the armhole depth the neck
// depths are measured from.
float armholedefaults(Pattern& p, const Sizing& z, int16_t lastcapsteps) {
  float ease = absd(p.easeamt) / 4;
  if (droparmhole(p) || israglan(p)) ease = ease * 2;
  float armdepth = z.row.szarmdepth + ease;
  p.armhole = z.round(armdepth * 2);
  if (p.sleevetop > p.armhole) p.sleevetop = p.armhole;
  if (isinset(p)) {
    p.sleeverib = z.round((armdepth * 2 + p.sleeveribdepth * 4) * 0.9);
  } else if (iscapsleeve(p)) {
    if (lastcapsteps != 0)
      p.sleeverib = z.round((armdepth * 2 - 2 * p.stsperunit / p.rowsperunit) * 0.9);
    else
      p.sleeverib = z.round(armdepth * 2 * 0.9);
  }
  return armdepth;
}

// The collar length, the back neck and the front neck width and depth. A
// square, scoop or V neck goes down a share of the armhole depth, of the
// shoulder steps above it and of an armhole band.
void neckdefaults(Pattern& p, const Sizing& z, float armdepth) {
  const SizeRow& row = z.row;
  p.collarlength = z.round(collardepth(p, row));

  float back = 0, front = 0, depth = 0;
  if (isoverlapboat(p)) {
    back = 0;
  } else if (isbuttedboat(p)) {
    back = p.backwidth * 0.7;
  } else if (issquareneck(p)) {
    back = p.backwidth * 0.5;
    front = back;
  } else if (isscoopneck(p)) {
    back = p.backwidth * 0.6;
    front = back / 3;
  } else {
    back = row.szbackneck * z.widening;
    if (isvneck(p)) {
      if (iscardigan(p))
        front = 0;
      else
        front = isshawl(p) ? back / 2 : row.szbanddepth;
    } else {
      front = back / 2;
      depth = row.szneckdepth;
    }
  }
  p.backneck = z.round(back);
  p.frontneckwidth = z.round(front);
  p.frontneckdepth = z.round(depth);

  // The shoulder steps counted from the measurements: mode 1 reads no plan.
  float reach = armdepth;
  if (issetin(p)) reach = reach + 2 * shouldersteps(p, PiecePlan{}, 1) / p.rowsperunit;
  if (isinset(p)) reach = reach + row.szbanddepth;
  if (issquareneck(p)) p.frontneckdepth = isshawl(p) ? z.round(reach * 0.8) : z.round(reach * 0.7);
  if (isscoopneck(p)) p.frontneckdepth = z.round(reach * 0.6);
  if (isvneck(p)) p.frontneckdepth = z.round(reach);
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
    if (ismetric(p))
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

std::vector<SizeEntry> readsizeentries(const char* path) {
  File f(std::fopen(path, "r"), &std::fclose);
  if (!f) throw FatalError(sizemissing);
  std::vector<SizeEntry> entries;
  char sex = 0;
  int size = 0;
  SizeRow r;
  while (readrow(f.get(), sex, size, r))
    if (size >= INT16_MIN && size <= INT16_MAX)
      entries.push_back({sex, static_cast<int16_t>(size), r});
  if (std::ferror(f.get()))
    throw FatalError(std::string("Size table cannot be read: ") + std::strerror(errno) + ".");
  return entries;
}

int16_t findsizerow(const Pattern& p, const std::vector<SizeEntry>& entries, SizeRow& row,
                    const MsgFn& msg) {
  for (const SizeEntry& e : entries) {
    if (e.sex != p.sex[0] || e.size != p.stdsize) continue;
    row = e.row;
    if (ismetric(p))
      for (float* v : reals(row)) *v = *v * p.unitfactor;
    return 1;
  }
  if (msg) msg(sizenotfound);
  return 0;
}

Pattern defaultmeasurements(const Pattern& p, const SizeRow& row, int16_t lastcapsteps) {
  Pattern d = p;
  const Sizing z = sizing(d, row);
  bodydefaults(d, z);
  sleevedefaults(d, z);
  const float armdepth = armholedefaults(d, z, lastcapsteps);
  neckdefaults(d, z, armdepth);
  return d;
}

int16_t dfltmeasure(Pattern& p, int16_t lastcapsteps, SizeRow& row, const MsgFn& msg,
                    const char* path) {
  if (readsizetable(p, row, msg, path) == 0) return 0;
  p = defaultmeasurements(p, row, lastcapsteps);
  return 1;
}
