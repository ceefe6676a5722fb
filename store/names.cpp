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
  int16_t got = checkreserved(text.line(0), 0, hooks);
  if (got == recordbadformat) {
    nr.result = namesbadformat;
    return nr;
  }
  // A reserved record read whole has its name columns; one taken by its
  // length alone may lack them.
  if (got != recordread || !recordname(text.line(0), store.pattnames[0])) {
    nr.result = namesreserved;
    return nr;
  }
  int records = text.records();
  if (records > maxrecords) {
    nr.more = records - maxrecords;
    records = maxrecords;
  }
  for (int i = 1; i < records; ++i) {
    std::string_view line = text.line(i);
    char* name = store.pattnames[i];
    bool named = recordname(line, name);
    if (!named) std::strcpy(name, "?");
    if (!named || !recordsound(line)) {
      store.damaged[i] = 1;
      if (nr.damaged == 0) nr.damaged = i;
    }
  }
  store.pattcount = static_cast<int16_t>(records - 1);
  nr.result = store.pattcount == 0 ? namesnone : namesread;
  return nr;
}
