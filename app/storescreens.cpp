// The pattern store's operations with their screens: the status notice for
// every pass over the file, the messages of the message line, the
// questions, and the completion notices. Files are read and written by
// store/; nothing here touches a file itself.
#include "app/storescreens.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "app/helpmenus.h"
#include "app/listpatterns.h"
#include "app/notices.h"
#include "app/startup.h"
#include "kit/keys.h"
#include "kit/msgline.h"
#include "pattern/fatal.h"
#include "pattern/patternops.h"
#include "store/convert.h"
#include "store/recordcopy.h"
#include "store/rewrite.h"
#include "store/store.h"

namespace {

constexpr const char* kNoData = "ERROR.  No data on pattern file.";
constexpr const char* kNotFound = "ERROR.  Pattern name not found on file.";

FormatHooks hooks(Shell& sh) {
  FormatHooks h;
  h.notice = [&sh] { dispconvertpatt(sh); };
  h.clearstatus = [&sh] { clearstatus(sh); };
  return h;
}

// Message text cut to the 80 columns of the message line.
void message(Shell& sh, std::string text) {
  if (text.size() > 80) text.resize(80);
  msgline(sh.kit, text.c_str());
}

void damagedmessage(Shell& sh, int position) {
  char text[90];
  std::snprintf(text, sizeof text,
                " ERROR.  Pattern data file record %d cannot be read.  It is damaged.", position);
  message(sh, text);
}

// A question on the message line: true for "Y" (either case).
bool askyes(Shell& sh, const char* text) {
  const int n = static_cast<int>(std::strlen(text));
  Window* w = wn_open_noborder(sh.kit, 0, 24, 0, n, 1, 0x70);
  if (!w) return false;
  bell(sh.kit);
  wn_puts(w, 0, 0, text);
  const char c = keychar(getkey(sh.kit));
  wn_close(w);
  return c == 'Y' || c == 'y';
}

// The file holds a record that did not read cleanly: say which, and rewrite
// only when the user agrees to keep it as it is.
bool rewritedamaged(Shell& sh, int position) {
  char text[90];
  std::snprintf(text, sizeof text,
                " Record %d is damaged.  Rewrite the file, keeping it as it is (Y/N)? ", position);
  return askyes(sh, text);
}

PattText readfile(Shell& sh) {
  PattText text;
  if (!readpatttext(sh.store.paths.dat, text)) throw FatalError(pattmissing);
  return text;
}

// Puts the new file in place; on failure says what stopped it.
bool commit(Shell& sh, const PattText& old, const std::string& bytes) {
  std::string err;
  bool ok = restorepattfile(sh.store.paths, bytes, old.bytes, err);
  clearstatus(sh);
  if (!ok) message(sh, " ERROR.  " + err + "  Nothing is changed.");
  return ok;
}

// The search of a save: the messages of a file nearly full or full.
// pattfound, pattnotfound or patterror (the user has been told).
int16_t findforsave(Shell& sh, const PattText& text, FindResult& fr) {
  dispstatus(sh, kWorkingStatus);
  fr = findpattern(text, sh.patt.pattname, hooks(sh), true);
  clearstatus(sh);
  if (fr.result == patterror) {
    if (fr.readresult != recordbadformat) damagedmessage(sh, 0);
    return patterror;
  }
  if (fr.result == pattfound) return pattfound;
  const int n = fr.records - 1;
  if (n >= 99) {
    msgline(sh.kit, "ERROR.  Pattern is NOT saved.  Pattern file is full.");
    return patterror;
  }
  if (n == 98) msgline(sh.kit, "***WARNING***  Delete a pattern now or next one won't save.");
  if (n >= 90 && n <= 97)
    msgline(sh.kit, "WARNING.  Pattern file is nearly full.  Time to delete.");
  return pattnotfound;
}

}  // namespace

int16_t readpattnames(Shell& sh) {
  dispstatus(sh, kWorkingStatus);
  NamesResult nr = readnames(sh.store, hooks(sh));
  if (nr.result == namesmissing) throw FatalError(pattmissing);
  if (nr.result == namesbadformat) return 2;  // the notice has been shown
  clearstatus(sh);
  if (nr.result == namesreserved) {
    damagedmessage(sh, 0);
    return 2;
  }
  if (nr.result == namesnone) {
    msgline(sh.kit, kNoData);
    return 2;
  }
  if (nr.damaged != 0) damagedmessage(sh, nr.damaged);
  if (nr.more != 0)
    message(sh, " WARNING.  The pattern file holds more than 99 patterns.  Only 99 are listed.");
  return 1;
}

int16_t loadpattern(Shell& sh) {
  sh.patt.dfltmeas = 0;
  for (;;) {
    std::snprintf(sh.patt.pattname, sizeof sh.patt.pattname, "%15s", "");
    if (readpattnames(sh) != 1) return 0;
    if (listpatterns(sh, listload) == 0) return 0;
    showpattname(sh, 1);

    dispstatus(sh, kWorkingStatus);
    PattText text = readfile(sh);
    FindResult fr = findpattern(text, sh.patt.pattname, hooks(sh));
    if (fr.result == patterror) {
      if (fr.readresult != recordbadformat) damagedmessage(sh, 0);
      return 0;
    }
    clearstatus(sh);
    if (fr.result != pattfound) {
      msgline(sh.kit, kNotFound);
      continue;
    }
    std::string why;
    if (!readfound(text, fr.position, sh.store.recbuf, why)) {
      message(sh, " ERROR.  " + why);
      continue;
    }
    // The designer-defaults values a record does not hold (the reserved
    // defaults) come from the defaults record read last; the colour scheme
    // stays the one in force, which the designer data screen then names.
    DefaultsExtras extras = defextras(sh.defaults.buf);
    std::snprintf(extras.scrcolour, sizeof extras.scrcolour, "%s", sh.patt.scrcolour);
    loadrecord(sh.store.recbuf, extras, sh.patt);
    return 1;
  }
}

int16_t savepattern(Shell& sh, int16_t mode, const NameScreen& inppattname) {
  for (;;) {
    if (mode != saveagain && (!inppattname || inppattname(sh, mode) != 1)) return 0;
    showpattname(sh, 1);
    PattText text = readfile(sh);
    FindResult fr;
    const int16_t r = findforsave(sh, text, fr);
    if (r == patterror) return 0;
    if (r == pattnotfound && mode == saveagain) {
      msgline(sh.kit, kNotFound);
      return 0;
    }
    if (r == pattfound && mode != saveagain) {
      msgline(sh.kit, "ERROR.  Pattern name already on file.  Choose a new one.");
      continue;
    }
    if (fr.damaged != 0 && !rewritedamaged(sh, fr.damaged)) return 0;

    // writepattern: the record built from the current pattern, then the
    // new file in place of the old.
    dispstatus(sh, kWorkingStatus);
    patttorecord(sh.patt, sh.store.recbuf);
    std::string why;
    std::string bytes;
    if (!recordfits(sh.store.recbuf, why) ||
        !savedtext(text, mode, fr.position, sh.store.recbuf, bytes)) {
      clearstatus(sh);
      message(sh, why.empty() ? " ERROR.  Pattern is NOT saved." : why);
      return 0;
    }
    if (!commit(sh, text, bytes)) return 0;
    dispcompmsg(sh, "* * * PATTERN FILE SAVE COMPLETED * * *");
    return 1;
  }
}

int16_t deletepatterns(Shell& sh) {
  showhelp(sh, "%patt delete%");
  if (readpattnames(sh) != 1) return 0;
  if (listpatterns(sh, listdelete) == 0) return 0;

  dispstatus(sh, kWorkingStatus);
  PattText text = readfile(sh);
  for (int i = 1; i < text.records() && i < maxrecords; ++i)
    if (sh.store.damaged[i] && !sh.store.delmarks[i] && !rewritedamaged(sh, i)) {
      clearstatus(sh);
      return 0;
    }
  if (!commit(sh, text, deletedtext(text, sh.store.delmarks))) return 0;
  dispcompmsg(sh, "* * * PATTERN FILE DELETIONS COMPLETED * * *");
  return 1;
}

int16_t convertpattfile(Shell& sh) {
  dispstatus(sh, kWorkingStatus);
  PattText text = readfile(sh);
  if (text.records() == 0) {
    clearstatus(sh);
    msgline(sh.kit, kNoData);
    return 1;
  }
  // The silent format check of record 0: its version letter.
  const char letter = versionletter(text);
  if (letter == '2') {
    dispnoconvert(sh);
    clearstatus(sh);
    return 1;
  }
  if (dispconvertbackup(sh) == 0) {
    clearstatus(sh);
    return 0;
  }
  // convertrecords: every record read with its version's reader.
  Converted conv = convertrecords(text, letter, sh.store.recbuf);
  if (conv.ndamaged != 0 && !rewritedamaged(sh, conv.damaged)) {
    clearstatus(sh);
    return 1;
  }
  if (!commit(sh, text, conv.bytes)) return 1;
  dispcompmsg(sh, "* * *  PATTERN FILE CONVERSION COMPLETED * * *");
  return 1;
}
