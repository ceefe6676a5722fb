// The pattern heading: the page-1 header texts, dates, yarn, gauge and the
// table of finished measurements.
#include <cstdio>

#include "pattern/styles.h"
#include "print/driver.h"
#include "print/engine.h"
#include "print/ribbing.h"
#include "text/utf8.h"

namespace {

// The needle size as the heading names it, in the pattern's sizing system.
void needletext(char (&text)[32], const Pattern& p, float size) {
  // US sizing is the fallback when neither test holds. Canadian sizes are rounded to whole
  // numbers, while a US half size such as 10.5 keeps its decimal.
  if (metricneedles(p))
    std::snprintf(text, sizeof text, "%5.2f mm", size);
  else if (canadianneedles(p))
    std::snprintf(text, sizeof text, "# %3.0f Can", size);
  else
    std::snprintf(text, sizeof text, "# %4.1f US", size);
}

// Nothing is printed here: the two texts are left in the page engine, and printheading has them
// filled before its first pattout call.
void describegarment(PageEngine& e, const Pattern& p) {
  // The fixed words take 14 of the 44 usable characters in neck, 14 of 20 in shoulder and up to 15
  // of 21 in sleeve; the names share what remains. snprintf cuts a longer name short and still
  // ends the text, so check these sizes when a style name grows.
  char neck[45], shoulder[21], sleeve[22];  // exactly as long as the longest texts
  std::snprintf(neck, sizeof neck, "%s neck %s length %s", p.necklinename, p.garmlengthname,
                p.garmstylename);
  std::snprintf(shoulder, sizeof shoulder, "with %s shoulder", p.shouldername);
  if (isinset(p))
    std::snprintf(sleeve, sizeof sleeve, "Sleeveless (inset)");
  else if (iscapsleeve(p) || isshortsleeve(p))
    std::snprintf(sleeve, sizeof sleeve, "%s sleeves", p.sleevename);
  else
    std::snprintf(sleeve, sizeof sleeve, "%s length sleeves", p.sleevename);
  std::snprintf(e.garmdesc, sizeof e.garmdesc, "%s %s %s and %s collar.", neck, shoulder, sleeve,
                p.collarname);
  std::snprintf(e.sizedesc, sizeof e.sizedesc, "%s's size %s for %s", p.sexname, p.sizename,
                p.knitfor);
}

// The empty string is padded to n characters, so n spaces go out as an ordinary entry of the given
// kind.
void blanks(PageEngine& e, int16_t kind, int n) {
  pattout(e, kind, "%*s", n, "");
}

// Three columns (body, neck, sleeve) of fixed widths 23, 24 and 23; an
// entry a style does not have is printed as blanks of its width.
void measurementtable(PageEngine& e, const Pattern& p) {
  bool boat = isboatneck(p);
  bool nosleeve = nosleeves(p);

  // The 5 in %5.1f is a minimum width: 999.9 still fits its column, but 1000.0 would push the
  // entries after it to the right.
  pattout(e, kNewLine, "  Ribbing width:  %5.1f", p.bodyrib);
  if (boat)
    blanks(e, kCont, 24);
  else
    pattout(e, kCont, "  Front neck width:%5.1f", p.frontneckwidth);
  pattout(e, kCont, "  Armhole:        %5.1f", p.armhole);

  if (shapedarmhole(p))
    pattout(e, kNewLine, "  Back width:     %5.1f", p.backwidth);
  else
    blanks(e, kNewLine, 23);
  if (boat)
    blanks(e, kCont, 24);
  else
    pattout(e, kCont, "  Front neck depth:%5.1f", p.frontneckdepth);
  // The sleeve column is the last of its row, so a missing entry needs no blanks to hold a place
  // for anything after it.
  if (!isdropshoulder(p) && !nosleeve) pattout(e, kCont, "  Sleeve top:     %5.1f", p.sleevetop);

  pattout(e, kNewLine, "  Body length:    %5.1f", p.bodylength);
  // This test is not the boat flag used above: a boat neck that fails it still gets its back neck
  // width.
  if (isoverlapboat(p))
    blanks(e, kCont, 24);
  else
    pattout(e, kCont, "  Back neck width: %5.1f", p.backneck);
  // An inset garment shows its armhole ribbing depth here, taken from sleeveribdepth; a cap sleeve
  // gets no entry.
  if (isinset(p))
    pattout(e, kCont, "  Ribbing depth:  %5.1f", p.sleeveribdepth);
  else if (!iscapsleeve(p))
    pattout(e, kCont, "  Sleeve bottom:  %5.1f", p.sleevebottom);

  pattout(e, kNewLine, "  include ribbing:%5.1f", p.bodyribdepth);
  pattout(e, kCont, "  Collar length:   %5.1f", p.collarlength);
  pattout(e, kCont, "  Ribbing width:  %5.1f", p.sleeverib);

  // The last two rows have only a sleeve entry, so blanks stand in for the body and neck columns.
  // An inset garment stops after this blank row, its ribbing depth being already in the table.
  blanks(e, kNewLine, 48);
  if (!isinset(p)) {
    pattout(e, kCont, "  Sleeve length:  %5.1f", p.sleevelength);
    blanks(e, kNewLine, 48);
    pattout(e, kCont, "  include ribbing:%5.1f", p.sleeveribdepth);
  }
}

}  // namespace

void printheading(PrintJob& j) {
  const Pattern& p = j.patt;
  PageEngine& e = j.page;
  char bodytext[32], ribtext[32];
  needletext(bodytext, p, p.bodyneedle);
  needletext(ribtext, p, p.ribneedle);
  describegarment(e, p);

  pattout(e, kStartPrint, " ");
  // The user's texts in columns of characters (printf's widths count bytes,
  // and a letter beyond ASCII takes more than one).
  pattout(e, kHeading, "Date started: %s", fitchars(p.startdate, 19).c_str());
  // The fitted string is a temporary that lasts until the end of the statement, so its c_str() may
  // be used inside the call but not kept.
  pattout(e, kNewLine, "    Finished: %s", fitchars(p.finishdate, 19).c_str());

  pattout(e, kHeading, "YARN DESCRIPTION:");
  pattout(e, kNewLine, "  %s %s", fitchars(p.yarnname, 35).c_str(),
          fitchars(p.yarncolour, 30).c_str());
  pattout(e, kNewLine, "  %s %s", fitchars(p.yarncontent, 35).c_str(),
          fitchars(p.washing, 30).c_str());

  pattout(e, kHeading, "GAUGE DATA:");
  pattout(e, kNewLine, "     Body knitted by");
  if (j.byhand) {
    pattout(e, kCont, "hand on %s needles", bodytext);
  } else {
    pattout(e, kCont, "%s on", p.brandname);
    tensionphrase(j, kMainSetting);
  }
  pattout(e, kNewLine, "     Ribbing knitted by");
  // Ribbing is decided apart from the body: a machine-knitted body can have hand ribbing, and then
  // only ribtext is used.
  if (ribbingbymachine(p)) {
    pattout(e, kCont, "%s on", p.brandname);
    tensionphrase(j, kRibSetting);
  } else {
    pattout(e, kCont, "hand on %s needles", ribtext);
  }
  pattout(e, kNewLine, "     Gauge (stocking st over 4 in = 10 cm): %4.1f st by %4.1f rows",
          p.gaugests, p.gaugerows);

  // The flag covers the measurements heading and the table. measurementtable has no early return,
  // and the flag must be cleared before the notes that follow.
  e.measures = true;
  pattout(e, kHeading, "FINISHED MEASUREMENTS (%s) :    Chest: %5.1f  ... with %s fit", p.unitsname,
          p.chest, p.easename);
  measurementtable(e, p);
  e.measures = false;

  pattout(e, kHeading, "NOTE: More detailed knitting instructions may be");
  pattout(e, kCont, "found in User Manual Appendix A.");
  pattout(e, kHeading, "                   * * * * * * * * * * * * * * *");
}
