// Style predicates: the questions about a pattern's codes that the
// calculation, the tables, the checks, the screens and the printout all ask,
// named once. Each code is compared exactly (is()), so a code outside its
// option table answers false to every question about its field.
#pragma once

#include "pattern/pattern.h"

// ---- Who the garment is for (sex) and how loosely it fits (ease).
inline bool forwoman(const Pattern& p) {
  return is(p.sex, "W");
}
inline bool forman(const Pattern& p) {
  return is(p.sex, "M");
}
inline bool forchild(const Pattern& p) {
  return is(p.sex, "C");
}

inline bool isskintightfit(const Pattern& p) {
  return is(p.ease, "S");
}
inline bool istightfit(const Pattern& p) {
  return is(p.ease, "T");
}
inline bool ismoderatefit(const Pattern& p) {
  return is(p.ease, "M");
}
inline bool iscomfortablefit(const Pattern& p) {
  return is(p.ease, "C");
}

// ---- Garment style and length.
inline bool ispullover(const Pattern& p) {
  return is(p.garmstyle, "P");
}
inline bool iscardigan(const Pattern& p) {
  return is(p.garmstyle, "C");
}

inline bool iswaistlength(const Pattern& p) {
  return is(p.garmlength, "W");
}
inline bool isregularlength(const Pattern& p) {
  return is(p.garmlength, "R");
}
inline bool ishiplength(const Pattern& p) {
  return is(p.garmlength, "H");
}
inline bool iscoatlength(const Pattern& p) {
  return is(p.garmlength, "C");
}

// ---- Shoulder.
inline bool isdropshoulder(const Pattern& p) {
  return is(p.shoulder, "D");
}
inline bool issetin(const Pattern& p) {
  return is(p.shoulder, "S");
}
inline bool israglan(const Pattern& p) {
  return is(p.shoulder, "R");
}

// ---- Sleeve.
inline bool isfullsleeve(const Pattern& p) {
  return is(p.sleeve, "F");
}
inline bool isthreequartersleeve(const Pattern& p) {
  return is(p.sleeve, "T");
}
inline bool isshortsleeve(const Pattern& p) {
  return is(p.sleeve, "S");
}
// Cap sleeves, cast on with the body.
inline bool iscapsleeve(const Pattern& p) {
  return is(p.sleeve, "C");
}
// Sleeveless, with a ribbing band inset round the armhole.
inline bool isinset(const Pattern& p) {
  return is(p.sleeve, "I");
}

// No sleeve pieces: sleeveless with an inset armhole band (I), or cap
// sleeves cast on with the body (C).
inline bool nosleeves(const Pattern& p) {
  return isinset(p) || iscapsleeve(p);
}

// ---- The armhole the shoulder and sleeve give.
// A drop shoulder's armhole (not with an inset band): not shaped, only
// marked at its start.
inline bool droparmhole(const Pattern& p) {
  return isdropshoulder(p) && !isinset(p);
}
// An armhole shaped in to the back width: a set-in shoulder, or the inset
// band of a sleeveless garment on any shoulder.
inline bool shapedarmhole(const Pattern& p) {
  return issetin(p) || isinset(p);
}

// ---- Neckline.
inline bool isroundneck(const Pattern& p) {
  return is(p.neckline, "R");
}
inline bool isvneck(const Pattern& p) {
  return is(p.neckline, "V");
}
inline bool issquareneck(const Pattern& p) {
  return is(p.neckline, "Q");
}
inline bool isscoopneck(const Pattern& p) {
  return is(p.neckline, "S");
}
inline bool isbuttedboat(const Pattern& p) {
  return is(p.neckline, "B");
}
inline bool isoverlapboat(const Pattern& p) {
  return is(p.neckline, "A");
}

// A boat neck, butted (B) or overlapped (A): no front neck shaping and no
// collar; back and front are knitted alike.
inline bool isboatneck(const Pattern& p) {
  return isbuttedboat(p) || isoverlapboat(p);
}

// A V-neck cardigan: its front bands go on up round the neck, so the back
// neck stitches are cast off and there is no collar to pick up.
inline bool isvneckcardigan(const Pattern& p) {
  return isvneck(p) && iscardigan(p);
}
// A round-neck pullover smaller than size 26: one shoulder is left open with
// a button placket, for the neck to go over a child's head.
inline bool needsplacket(const Pattern& p) {
  return ispullover(p) && isroundneck(p) && p.stdsize < 26;
}

// ---- Collar.
inline bool issingleband(const Pattern& p) {
  return is(p.collar, "B");
}
inline bool isdoubleband(const Pattern& p) {
  return is(p.collar, "D");
}
inline bool isrollededge(const Pattern& p) {
  return is(p.collar, "R");
}
inline bool iscowl(const Pattern& p) {
  return is(p.collar, "C");
}
inline bool isturtleneck(const Pattern& p) {
  return is(p.collar, "T");
}
inline bool isshawl(const Pattern& p) {
  return is(p.collar, "S");
}

// A single or a double band.
inline bool isbandcollar(const Pattern& p) {
  return issingleband(p) || isdoubleband(p);
}
// A rolled edge or a cowl: knitted in stocking stitch on the body needle,
// by hand only when the body is.
inline bool collarlikebody(const Pattern& p) {
  return isrollededge(p) || iscowl(p);
}

// ---- How it is knitted: the body and the ribbing each by hand (H) or by
// machine (M), the ribbing first or last (on the machine), the needle sizes
// in metric or Canadian numbers.
inline bool bodybyhand(const Pattern& p) {
  return is(p.bodymethod, "H");
}
inline bool bodybymachine(const Pattern& p) {
  return is(p.bodymethod, "M");
}
inline bool ribbingbyhand(const Pattern& p) {
  return is(p.ribmethod, "H");
}
inline bool ribbingbymachine(const Pattern& p) {
  return is(p.ribmethod, "M");
}
inline bool ribbingdonelast(const Pattern& p) {
  return is(p.ribfirst, "L");
}
inline bool metricneedles(const Pattern& p) {
  return is(p.needletype, "M");
}
inline bool canadianneedles(const Pattern& p) {
  return is(p.needletype, "C");
}

// ---- Units and screen.
inline bool ismetric(const Pattern& p) {
  return is(p.units, "M");
}
inline bool isinches(const Pattern& p) {
  return is(p.units, "I");
}
// The colour scheme "None": light grey on black.
inline bool colourless(const Pattern& p) {
  return is(p.scrcolour, "N");
}
