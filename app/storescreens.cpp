// The pattern store's operations with their screens: the status notice for
// every pass over the file, the messages of the message line, the
// questions, and the completion notices. Files are read and written by
// store/; nothing here touches a file itself.
#include "app/storescreens.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "app/helpmenus.h"
#include "app/listpatterns.h"
#include "app/notices.h"
#include "app/startup.h"
#include "kit/keys.h"
#include "kit/msgline.h"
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

void damagedmessage(Shell& sh, int position) {
  char text[90];
  std::snprintf(text, sizeof text,
                " ERROR.  Pattern data file record %d cannot be read.  It is damaged.", position);
  showmessage(sh, text);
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

// Reads the pattern file for a pass over it. A file that cannot be read is
// no reason to end the program: the message line says why, and the pass
// does nothing. For a save (forsave) a file that is not there is an empty
// one: the save makes it, with its reserved record.
bool readfile(Shell& sh, PattText& text, bool forsave = false) {
  int why = 0;
  if (readpatttext(sh.store.paths.dat, text, &why)) return true;
  if (forsave && why == ENOENT) {
    settext(text, "");
    return true;
  }
  clearstatus(sh);
  showmessage(sh, std::string(" ERROR.  ") + pattreadfailure(why));
  return false;
}

// A change of the pattern file as one locked pass (changepattfile): made
// from the file as it is under the lock; a failure is told on the message
// line.
Change commit(Shell& sh, const MakeFn& make, bool missingisempty = false) {
  std::string err;
  Change got;
  {
    WaitLine wait(sh, " WAITING.  Another program is changing the pattern data file.");
    got = changepattfile(sh.store.paths, make, wait.show(), err, missingisempty);
  }
  clearstatus(sh);
  if (got == Change::failed) showmessage(sh, " ERROR.  " + err + "  Nothing is changed.");
  return got;
}

// What the search of a save came to.
enum class Found { found, notfound, full, error };

// The search of a save: the messages of a file nearly full or full.
Found findforsave(Shell& sh, const PattText& text, FindResult& fr) {
  dispstatus(sh, kWorkingStatus);
  fr = findpattern(text, sh.patt.pattname, hooks(sh), true);
  clearstatus(sh);
  if (fr.result == patterror) {
    if (fr.readresult != recordbadformat) damagedmessage(sh, 0);
    return Found::error;
  }
  if (fr.result == pattfound) return Found::found;
  const int n = fr.records - 1;
  if (n >= 99) {
    msgline(sh.kit, "ERROR.  Pattern is NOT saved.  Pattern file is full.");
    return Found::full;
  }
  if (n == 98) msgline(sh.kit, "***WARNING***  Delete a pattern now or next one won't save.");
  if (n >= 90 && n <= 97)
    msgline(sh.kit, "WARNING.  Pattern file is nearly full.  Time to delete.");
  return Found::notfound;
}

// A refused save: the design stays in memory, to be saved with F2 at the
// main menu once the file is put right.
int16_t keepunsaved(Shell& sh, int16_t mode) {
  sh.unsaved = mode;
  showunsaved(sh);
  msgline(sh.kit, " The pattern is kept.  Press [F2] at the main menu to save it.");
  return 0;
}

}  // namespace

int16_t readpattnames(Shell& sh) {
  dispstatus(sh, kWorkingStatus);
  NamesResult nr = readnames(sh.store, hooks(sh));
  if (nr.result == namesmissing) {
    clearstatus(sh);
    showmessage(sh, std::string(" ERROR.  ") + pattreadfailure(nr.why));
    return 2;
  }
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
    showmessage(sh,
                " WARNING.  The pattern file holds more than 99 patterns.  Only 99 are listed.");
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
    PattText text;
    if (!readfile(sh, text)) return 0;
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
      showmessage(sh, " ERROR.  " + why);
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

int16_t savepattern(Shell& sh, int16_t mode, const NameScreen& inppattname, bool named) {
  for (;;) {
    if (!named && mode != saveagain && (!inppattname || inppattname(sh, mode) != 1)) return 0;
    named = false;
    showpattname(sh, 1);
    PattText text;
    if (!readfile(sh, text, true)) return keepunsaved(sh, mode);
    FindResult fr;
    const Found r = findforsave(sh, text, fr);
    if (r == Found::error) return keepunsaved(sh, mode);
    if (r == Found::full) {
      if (!askyes(sh, " Delete patterns now, then save this one (Y/N)? "))
        return keepunsaved(sh, mode);
      deletepatterns(sh);
      named = true;  // the same name, the file searched again
      continue;
    }
    if (r == Found::notfound && mode == saveagain) {
      msgline(sh.kit, kNotFound);
      if (!askyes(sh, " Save it under a new name (Y/N)? ")) return keepunsaved(sh, mode);
      mode = savenewname;
      continue;
    }
    if (r == Found::found && mode != saveagain) {
      msgline(sh.kit, "ERROR.  Pattern name already on file.  Choose a new one.");
      continue;
    }
    if (fr.damaged != 0 && !rewritedamaged(sh, fr.damaged)) return keepunsaved(sh, mode);

    // writepattern: the record built from the current pattern, saved into
    // the file as it is under the lock. Should the file have changed since
    // it was searched (another program saved or deleted meanwhile), it is
    // searched again with its messages.
    dispstatus(sh, kWorkingStatus);
    patttorecord(sh.patt, sh.store.recbuf);
    std::string why;
    if (!recordfits(sh.store.recbuf, why)) {
      clearstatus(sh);
      showmessage(sh, why);
      return keepunsaved(sh, mode);
    }
    SaveRefusal refusal = SaveRefusal::none;
    const Change got = commit(
        sh,
        [&](const PattText& now, std::string& out) {
          refusal = savedfile(now, mode, sh.store.recbuf, out);
          return refusal == SaveRefusal::none;
        },
        true);
    if (got == Change::failed) return keepunsaved(sh, mode);
    if (got == Change::declined) {
      named = true;
      continue;
    }
    sh.unsaved = 0;
    showunsaved(sh);
    dispcompmsg(sh, "* * * PATTERN FILE SAVE COMPLETED * * *");
    return 1;
  }
}

int16_t deletepatterns(Shell& sh) {
  showhelp(sh, "%patt delete%");
  if (readpattnames(sh) != 1) return 0;
  if (listpatterns(sh, listdelete) == 0) return 0;

  dispstatus(sh, kWorkingStatus);
  PattText text;
  if (!readfile(sh, text)) return 0;
  for (int i = 1; i < text.records() && i < maxrecords; ++i)
    if (sh.store.damaged[i] && !sh.store.delmarks[i] && !rewritedamaged(sh, i)) {
      clearstatus(sh);
      return 0;
    }
  // The marks are made on the list as read; a file another program changed
  // since has them carried to where the names are now.
  const Change got = commit(sh, [&](const PattText& now, std::string& out) {
    int16_t marks[maxrecords];
    std::memcpy(marks, sh.store.delmarks, sizeof marks);
    if (now.bytes != text.bytes) carrymarks(now, sh.store, marks);
    out = deletedtext(now, marks);
    return true;
  });
  if (got != Change::done) return 0;
  dispcompmsg(sh, "* * * PATTERN FILE DELETIONS COMPLETED * * *");
  return 1;
}

int16_t convertpattfile(Shell& sh) {
  dispstatus(sh, kWorkingStatus);
  PattText text;
  if (!readfile(sh, text)) return 1;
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
  // Converted as the file is under the lock: another program may have
  // converted it meanwhile.
  const Change got = commit(sh, [&](const PattText& now, std::string& out) {
    const char nowletter = versionletter(now);
    if (nowletter == '2' || nowletter == 0) return false;
    out = now.bytes == text.bytes ? conv.bytes
                                  : convertrecords(now, nowletter, sh.store.recbuf).bytes;
    return true;
  });
  if (got == Change::declined) dispnoconvert(sh);
  if (got != Change::done) return 1;
  dispcompmsg(sh, "* * *  PATTERN FILE CONVERSION COMPLETED * * *");
  return 1;
}
