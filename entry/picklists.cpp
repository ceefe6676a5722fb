/*
 * Describes the pick lists as data and turns a choice into changes of the pattern. A ListDef gives
 * a list's window and entries; pickmenu lays them out, picklist runs the menu, and applypick
 * writes what the choice sets. pickfield joins these steps for one form field, and wn_gpmenu makes
 * it that field's handler. The steps are linked by an order number: the entry's position counted
 * from 1, or the size in inches for list 2.
 */
#include "entry/picklists.h"

#include <cstdio>
#include <cstring>

#include "kit/keys.h"
#include "kit/msgline.h"
#include "pattern/options.h"
#include "pattern/patternops.h"
#include "pattern/styles.h"

namespace {

constexpr int kTitleRow = 1;
constexpr int kFirstRow = 3;  // "No change"
constexpr int kEntryCol = 2;
constexpr int kNoteCol = 1;
constexpr int kSecondCol = 18;  // the machine list's second column
constexpr int kMachineColumn = 8;

// One list: its window (row, column, inside width and height), title,
// entries (an option table, or the sizes from..to of one sex) and notes.
struct ListDef {
  int16_t listno;
  int row, col, width, height;
  const char* title;
  const OptionTable* table;  // nullptr for the sizes
  // Counted from the front of the table by both pickmenu and applypick, so an entry beyond it is
  // neither listed nor accepted.
  int shown;                 // entries of the table offered
  const char* notes[4];
  int fromsize = 0, tosize = 0, firstage = 0;  // the size lists
};

const ListDef kLists[] = {
    {1, 6, 51, 15, 8, "SEX", &sextable, 3, {}},
    {5, 7, 10, 20, 7, "KNITTING METHOD", &methodtable, 2, {}},
    {6, 7, 10, 22, 8, "TYPE OF NEEDLES", &needletypetable, 3, {}},
    {7, 6, 10, 31, 13, "KNITTING MACHINE", &brandtable, 16, {}},
    {8, 7, 51, 18, 7, "GARMENT STYLE", &garmstyletable, 2, {}},
    {9,
     6,
     45,
     30,
     14,
     "GARMENT BODY LENGTH",
     &garmlengthtable,
     4,
     {"REGULAR length is between", "waist and hips.", "COAT length is between", "hips and knees."}},
    {10, 8, 8, 26, 11, "NECKLINE STYLE", &necklinetable, 6, {}},
    {11, 8, 8, 21, 8, "SHOULDER STYLE", &shouldertable, 3, {}},
    {12, 8, 8, 17, 7, "SLEEVE LENGTH", &sleevetable, 2, {}},
    {13,
     6,
     42,
     29,
     12,
     "SCREEN COLOURS",
     &colourtable,
     4,
     {"Select colour 'None' if you", "have a monochrome screen."}},
    {14, 6, 42, 29, 7, "MEASUREMENT UNITS", &unitstable, 2, {}},
    {15, 6, 42, 20, 7, "RIBBING ORDER", &ribfirsttable, 2, {}},
    {16, 8, 46, 20, 10, "EASE STYLE", &easetable, 5, {}},
    {18, 8, 8, 20, 11, "COLLAR STYLE", &collartable, 6, {}},
};

const ListDef kWomen{2, 5, 51, 20, 15, "WOMEN'S SIZES", nullptr, 0, {}, 30, 48};
const ListDef kMen{2, 5, 51, 20, 16, "MEN'S SIZES", nullptr, 0, {}, 32, 52};
const ListDef kChildren{
    2,
    5,
    44,
    28,
    17,
    "CHILD'S SIZES",
    nullptr,
    0,
    {"NOTE: Ages are only", "approximate.  Use chest", "size, and measure to be", "accurate."},
    20,
    32,
    2};

// For list 2, a sex other than W or M gets the children's sizes. An unknown list number gives
// nullptr, which callers test before use.
const ListDef* finddef(int16_t listno, const char* sex) {
  if (listno == 2) return is(sex, "W") ? &kWomen : is(sex, "M") ? &kMen : &kChildren;
  for (const ListDef& d : kLists)
    if (d.listno == listno) return &d;
  return nullptr;
}

// "36 in (91 cm)", or with the child's age "24 in (61 cm) - age 6".
std::string sizetext(int size, int age) {
  char buf[40];
  const int cm = metricsize(static_cast<int16_t>(size));
  if (age > 0)
    std::snprintf(buf, sizeof buf, "%d in (%d cm) - age %d", size, cm, age);
  else
    std::snprintf(buf, sizeof buf, "%d in (%d cm)", size, cm);
  return buf;
}

// N comes from the array itself, so a code too long for it is cut to fit and still terminated.
template <std::size_t N>
void setcode(char (&code)[N], const char* value) {
  std::snprintf(code, N, "%s", value);
}

}  // namespace

PickMenu pickmenu(int16_t listno, const char* sex, uint8_t popatrib, uint8_t popbatrib) {
  PickMenu pm;
  const ListDef* d = finddef(listno, sex);
  if (d == nullptr) return pm;
  struct Entry {
    int row, col;
    std::string text;
    int code;
  };
  std::vector<Entry> entries;
  const int titlecol = (d->width - static_cast<int>(std::strlen(d->title))) / 2;
  entries.push_back({kTitleRow, titlecol, d->title, 0});
  entries.push_back({kFirstRow, kEntryCol, "No change", nochange});
  int row = kFirstRow + 1;
  if (d->table != nullptr) {
    for (int i = 0; i < d->shown; ++i) {
      // Only the machine list splits: entries 0 to 7 fill rows 4 to 11, and entry 8 starts the
      // second column in row 3, beside "No change". row follows the first column because it
      // reaches lower.
      const bool second = listno == 7 && i >= kMachineColumn;
      const int r = second ? kFirstRow + i - kMachineColumn : kFirstRow + 1 + i;
      entries.push_back({r, second ? kSecondCol : kEntryCol, d->table->entries[i].pick, i + 1});
      if (!second) row = r + 1;
    }
  } else {
    for (int size = d->fromsize; size <= d->tosize; size += 2, ++row) {
      // The age rises by one per inch: with fromsize 20 and firstage 2, size 24 gives 2 + 24 - 20
      // = 6.
      const int age = d->firstage > 0 ? d->firstage + size - d->fromsize : 0;
      entries.push_back({row, kEntryCol, sizetext(size, age), size});
    }
  }
  // Taken before the notes are added, so it is the index of the last real choice: 4 for the sex
  // list, after the title, "No change" and two other entries.
  const int last = static_cast<int>(entries.size()) - 1;
  ++row;  // one empty row before the notes
  for (const char* note : d->notes)
    if (note != nullptr) entries.push_back({row++, kNoteCol, note, 0});

  // The items keep c_str() pointers into texts. Without the reserve, a growing vector would move
  // its strings and could leave earlier pointers dangling.
  pm.texts.reserve(entries.size());
  for (const Entry& e : entries) {
    pm.texts.push_back(e.text);
    pm.items.push_back({e.row, e.col, pm.texts.back().c_str(), e.code});
  }
  pm.menu =
      Menu{0, d->row, d->col, d->width, d->height, popatrib, popbatrib, nullptr, 0, 1, last, true};
  // Set once items is complete, since a later push_back could move the array. Moving a PickMenu
  // keeps the vectors' storage, so the pointers stay valid.
  pm.menu.items = pm.items.data();
  pm.menu.nitems = static_cast<int>(pm.items.size());
  return pm;
}

int16_t picklist(Kit& kit, int16_t listno, const Pattern& p, uint8_t popatrib, uint8_t popbatrib) {
  const PickMenu pm = pickmenu(listno, p.sex, popatrib, popbatrib);
  if (pm.items.empty()) return nochange;
  const int code = popmenu(kit, pm.menu, true);
  if (code == kMenuCtrlC) return pickquit;
  if (code == kMenuEsc || code == kMenuNoWindow) return nochange;
  return static_cast<int16_t>(code);
}

void applypick(Pattern& p, int16_t listno, int16_t order, char* display, std::size_t size) {
  if (listno == 2) {
    if (order < 1 || order > 99) return;
    // Kept in inches whatever the units; only the display is converted, so 36 is stored as 36 and
    // shown as 91 in a metric pattern.
    p.stdsize = order;
    std::snprintf(display, size, "%d", ismetric(p) ? metricsize(order) : order);
    return;
  }
  const ListDef* d = finddef(listno, p.sex);
  // This also turns away nochange (0) and pickquit (-1). The table needs no test: list 2 has
  // returned above, and every entry of kLists has one.
  if (d == nullptr || order < 1 || order > d->shown) return;
  const OptionEntry& e = d->table->entries[order - 1];
  std::snprintf(display, size, "%s", e.text);
  switch (listno) {
    case 1:
      setcode(p.sex, e.code);
      break;
    case 6:
      setcode(p.needletype, e.code);
      break;
    case 7:
      setcode(p.machbrand, e.code);
      // Chosen by position in the list, not by code, so reordering the machine table means
      // changing this line too.
      p.keyplate = order == 1 || order == 6 ? 1 : 0;
      break;
    case 8:
      setcode(p.garmstyle, e.code);
      break;
    case 9:
      setcode(p.garmlength, e.code);
      break;
    case 10:
      setcode(p.neckline, e.code);
      break;
    case 11:
      setcode(p.shoulder, e.code);
      break;
    case 12:
      setcode(p.sleeve, e.code);
      break;
    case 13:
      setcode(p.scrcolour, e.code);
      break;
    case 14:
      setcode(p.units, e.code);
      break;
    case 15:
      setcode(p.ribfirst, e.code);
      break;
    case 16:
      setcode(p.ease, e.code);
      break;
    case 18:
      setcode(p.collar, e.code);
      break;
    default:
      break;  // 5: the display text only
  }
}

uint16_t pickfield(Window* w, const Field& f, char* display, std::size_t size, int16_t listno,
                   const PickContext& pc, bool paint) {
  const int vcol = f.col + static_cast<int>(f.prompt.size()) + 1;
  auto showvalue = [&] {
    // Blanks the whole value area first, so a shorter text leaves no letters of a longer one
    // behind.
    wn_fill(w, f.row, vcol, kPickWidth, ' ', f.atrib);
    wn_putsa(w, f.row, vcol, display, f.atrib);
  };
  wn_puts(w, f.row, f.col, f.prompt.c_str());
  showvalue();
  if (paint) return 0;
  Kit& kit = *w->kit;
  for (;;) {
    wn_locate(w, f.row, vcol);
    wn_sync(w);
    const uint16_t key = getkey(kit);
    switch (key) {
      case kKeyF1:
        hintline(kit, f.hint.c_str());
        continue;
      case kKeyEnter: {
        kit_hidecursor(kit);
        const int16_t order = picklist(kit, listno, pc.patt, pc.popatrib, pc.popbatrib);
        if (order == pickquit) return kKeyCtrlC;  // the form asks whether to quit
        if (order != nochange) {
          applypick(pc.patt, listno, order, display, size);
          showvalue();
        }
        // Reached after "No change" as well as after a choice, so the form moves on either way.
        return kKeyEnter;
      }
      case kKeyEsc:
      case kKeyCtrlC:
      case kKeyPgUp:
      case kKeyPgDn:
      case kKeyUp:
        return key;
      default:
        return kKeyDown;
    }
  }
}

Field& wn_gpmenu(Form& f, const PickContext& pc, int row, int col, std::string prompt,
                 char* display, std::size_t size, int16_t listno, std::string hint) {
  // The handler copies pc, but the copy still refers to the caller's Pattern and display is a bare
  // pointer, so both must outlive the form.
  return wn_gpmenu(f, row, col, std::move(prompt), std::move(hint),
                   [display, size, listno, pc](Window* w, const Field& fld, bool paint) {
                     return pickfield(w, fld, display, size, listno, pc, paint);
                   });
}
