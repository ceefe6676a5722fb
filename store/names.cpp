/*
 * Fills the store's name list from the pattern file, going past record 0 only once that has
 * decoded as current.
 */
#include "store/names.h"

#include <cstring>

NamesResult readnames(PattStore& store, const FormatHooks& hooks) {
  NamesResult nr;
  store.pattcount = 0;
  std::memset(store.damaged, 0, sizeof store.damaged);
  PattText text;
  if (!readpatttext(store.paths.dat, text, &nr.why)) {
    nr.result = namesmissing;
    return nr;
  }
  if (text.records() == 0) {
    nr.result = namesnone;
    return nr;
  }
  // Decoded into a local record, so the store's shared recbuf stays as it was.
  PattRecord reserved;
  int16_t got = decoderecord(text.line(0), 0, reserved, hooks);
  if (got == recordbadformat) {
    nr.result = namesbadformat;
    return nr;
  }
  if (got != recordread) {
    nr.result = namesreserved;
    return nr;
  }
  int records = text.records();
  // With 130 records, more becomes 30 and places 0 to 99 are filled.
  if (records > maxrecords) {
    nr.more = records - maxrecords;
    records = maxrecords;
  }
  std::memcpy(store.pattnames[0], reserved.pattname, sizeof store.pattnames[0]);
  for (int i = 1; i < records; ++i) {
    std::string_view line = text.line(i);
    char* name = store.pattnames[i];
    bool named = recordname(line, name);
    if (!named) std::strcpy(name, "?");
    // A readable name stays listed even when its record is marked damaged.
    if (!named || !recordsound(line)) {
      store.damaged[i] = 1;
      if (nr.damaged == 0) nr.damaged = i;
    }
  }
  // Record 0 is not counted: 100 records give 99.
  store.pattcount = static_cast<int16_t>(records - 1);
  nr.result = store.pattcount == 0 ? namesnone : namesread;
  return nr;
}
