// Option-code tables: every choice of a pattern is a short upper-case code
// with a display text. The order of a table is the value its pick list returns.
#pragma once

struct OptionEntry {
  const char* code;
  const char* text;  // display text
  const char* pick;  // pick-list wording (the display text where they agree)
};

struct OptionTable {
  const OptionEntry* entries;
  int count;
};

extern const OptionTable sextable;
extern const OptionTable easetable;
extern const OptionTable garmtypetable;
extern const OptionTable garmstyletable;
extern const OptionTable garmlengthtable;
extern const OptionTable shouldertable;
extern const OptionTable sleevetable;  // the pick list offers only the first two
extern const OptionTable necklinetable;
extern const OptionTable collartable;
extern const OptionTable ribstitchtable;
extern const OptionTable colourtable;
extern const OptionTable unitstable;
extern const OptionTable methodtable;
extern const OptionTable needletypetable;
extern const OptionTable brandtable;
extern const OptionTable ribfirsttable;

// The entry whose code equals code exactly, or nullptr.
const OptionEntry* findoption(const OptionTable& table, const char* code);
