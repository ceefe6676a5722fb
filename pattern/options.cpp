/*
 * Keeps the lists of codes and wordings as constant arrays private to this translation unit and
 * publishes each as a table of pointer and length. A caller hands findoption one of these tables
 * and a stored code, and gets back the matching entry, whose text it can copy. Nothing here
 * changes while the program runs.
 */
#include "pattern/options.h"

#include <cstring>

namespace {

// N is deduced from the array, so an entry added to a list is counted without a second edit. Only
// the address is kept: the array must outlive the table, as the static ones below do.
template <int N>
constexpr OptionTable table(const OptionEntry (&entries)[N]) {
  return OptionTable{entries, N};
}

// Codes need to be unique only within one list: M is Man here but Moderate among the eases, so a
// code means nothing without its table.
const OptionEntry sexes[] = {{"W", "Woman", "Woman"}, {"M", "Man", "Man"}, {"C", "Child", "Child"}};
// The display text is copied into a fixed field of Pattern, which bounds its length: Comfortable
// has 11 letters and, with its NUL, just fills easename[12].
const OptionEntry eases[] = {{"S", "Skintight", "Skintight"},
                             {"T", "Tight", "Tight"},
                             {"M", "Moderate", "Moderate"},
                             {"C", "Comfortable", "Comfortable"},
                             {"O", "Oversized", "Oversized/Coat"}};
const OptionEntry garmtypes[] = {
    {"S", "Sweater", "Sweater"}, {"T", "Top", "Top"}, {"V", "Vest", "Vest"}};
const OptionEntry garmstyles[] = {{"P", "Pullover", "Pullover"}, {"C", "Cardigan", "Cardigan"}};
const OptionEntry garmlengths[] = {{"W", "Waist", "Waist"},
                                   {"R", "Regular", "Regular"},
                                   {"H", "Hip", "Hip"},
                                   {"C", "Coat", "Coat/Tunic"}};
const OptionEntry shoulders[] = {{"D", "Drop", "Drop shoulder"},
                                 {"S", "Set-in", "Set-in sleeve"},
                                 {"R", "Raglan", "Raglan sleeve"}};
const OptionEntry sleeves[] = {{"F", "Full", "Full length"},
                               {"T", "3/4", "3/4 length"},
                               {"S", "Short", "Short"},
                               {"C", "Cap", "Cap"},
                               {"I", "Inset", "Inset"}};
const OptionEntry necklines[] = {
    {"R", "Round", "Round (crew) neck"},      {"V", "V", "V-neckline"},
    {"Q", "Square", "Square neck"},           {"S", "Scoop", "Scoop neck"},
    {"B", "Butted Boat", "Butted boat neck"}, {"A", "Overlapped Boat", "Overlapped boat neck"}};
const OptionEntry collars[] = {
    {"B", "Single Band", "Single Band"}, {"D", "Double Band", "Double band"},
    {"R", "Rolled Edge", "Rolled edge"}, {"C", "Cowl", "Cowl collar"},
    {"T", "Turtleneck", "Turtleneck"},   {"S", "Shawl", "Shawl collar"}};
const OptionEntry ribstitches[] = {
    {"R", "K1P1 Ribbing", "K1P1 Ribbing"},   {"2", "K2P2 Ribbing", "K2P2 Ribbing"},
    {"M", "Moss Stitch", "Moss Stitch"},     {"S", "Stocking Stitch", "Stocking Stitch"},
    {"G", "Garter Stitch", "Garter Stitch"}, {"P", "Picot Edge", "Picot Edge"},
    {"O", "Own Finish", "Own Finish"}};
const OptionEntry colours[] = {{"M", "Magenta", "Magenta"},
                               {"G", "Green", "Green"},
                               {"Y", "Yellow", "Yellow"},
                               {"N", "None", "None"}};
const OptionEntry units[] = {{"I", "ins", "Imperial: inches"}, {"M", "cms", "Metric: centimeters"}};
// setmethodcodes works back from the display text, taking a first letter M as Machine and anything
// else as Hand, so these texts must go on starting with their codes.
const OptionEntry methods[] = {{"M", "Machine", "Machine"}, {"H", "Hand", "Hand"}};
const OptionEntry needletypes[] = {{"M", "Metric", "Metric"},
                                   {"A", "American", "American"},
                                   {"C", "Canadian", "Canadian/Old U.K."}};
// setkeyplate tests for BO and KS as literals, so a change to either code here must be made there
// too.
const OptionEntry brands[] = {{"BO", "Bond", "Bond"},
                              {"BR", "Brother", "Brother"},
                              {"EL", "Elna", "Elna"},
                              {"KK", "KnitKing", "KnitKing"},
                              {"KM", "Knitmaster", "Knitmaster"},
                              {"KS", "KnitSmarT", "KnitSmarT"},
                              {"PA", "Passap", "Passap"},
                              {"PF", "Pfaff", "Pfaff"},
                              {"PH", "Phildar", "Phildar"},
                              {"SV", "Silver", "Silver"},
                              {"SI", "Singer", "Singer"},
                              {"ST", "Studio", "Studio"},
                              {"TA", "Tacony", "Tacony"},
                              {"TO", "Toyota", "Toyota"},
                              {"WI", "White", "White"},
                              {"OT", "Other", "Other"}};
// ribbinglast writes L and Last itself instead of looking them up, so the two must agree.
const OptionEntry ribfirsts[] = {{"F", "First", "First"}, {"L", "Last", "Last"}};

}  // namespace

// A const at namespace scope is normally local to its source file; the extern declarations in
// options.h are what make these tables visible to others.
const OptionTable sextable = table(sexes);
const OptionTable easetable = table(eases);
const OptionTable garmtypetable = table(garmtypes);
const OptionTable garmstyletable = table(garmstyles);
const OptionTable garmlengthtable = table(garmlengths);
const OptionTable shouldertable = table(shoulders);
const OptionTable sleevetable = table(sleeves);
const OptionTable necklinetable = table(necklines);
const OptionTable collartable = table(collars);
const OptionTable ribstitchtable = table(ribstitches);
const OptionTable colourtable = table(colours);
const OptionTable unitstable = table(units);
const OptionTable methodtable = table(methods);
const OptionTable needletypetable = table(needletypes);
const OptionTable brandtable = table(brands);
const OptionTable ribfirsttable = table(ribfirsts);

// The whole string must match, case included: K finds no brand although three codes start with it.
// The result points into the static list, so the caller must not free it.
const OptionEntry* findoption(const OptionTable& t, const char* code) {
  for (int i = 0; i < t.count; ++i)
    if (std::strcmp(t.entries[i].code, code) == 0) return &t.entries[i];
  return nullptr;
}
