// The help menu and its three submenus. Each entry shows its topics one
// after the other; "Return to ..." and Esc leave the menu.
#include "app/helpmenus.h"

#include "app/menus.h"

namespace {

// These three lines close each menu table below; helpchoice counts on there being exactly three.
constexpr const char* kHint1 = "Press cursor keys or first letter";
constexpr const char* kHint2 = " of command to position cursor,";
constexpr const char* kHint3 = " then press <Enter> to select.";

// Each row holds the window row, the column, the text and the code given back when it is chosen.
// The title and the hints carry 0 because they cannot be chosen.
constexpr MenuItem kHelpItems[] = {
    {1, 15, "HELP MENU", 0},
    {3, 8, "General Information", 1},
    {4, 8, "Design a new pattern", 2},
    {5, 8, "Change existing pattern", 3},
    {6, 8, "Print pattern instructions", 4},
    {7, 8, "Utilities", 5},
    {8, 8, "Problems", 6},
    {9, 8, "Who we are", 7},
    {10, 8, "Return to Main Menu", 99},
    {12, 3, kHint1, 0},
    {13, 3, kHint2, 0},
    {14, 3, kHint3, 0},
};

constexpr MenuItem kGeneralItems[] = {
    {1, 5, "GENERAL INFORMATION HELP MENU", 0},
    {3, 8, "Introduction", 1},
    {4, 8, "Design Notes", 2},
    {5, 8, "Caution", 3},
    {6, 8, "Data Entry Notes", 4},
    {7, 8, "TOLVANIK History", 5},
    {8, 8, "What About Graphics?", 6},
    {9, 8, "Return to Main Help Menu", 99},
    {11, 3, kHint1, 0},
    {12, 3, kHint2, 0},
    {13, 3, kHint3, 0},
};

constexpr MenuItem kDesignItems[] = {
    {1, 5, "DESIGN A NEW PATTERN HELP MENU", 0},
    {3, 8, "Introduction", 1},
    {4, 8, "Designer Data", 2},
    {5, 8, "Yarn and Gauge Data", 3},
    {6, 8, "Size and Style Data", 4},
    {7, 8, "Finished measurements Data", 5},
    {8, 8, "Return to Main Help Menu", 99},
    {11, 3, kHint1, 0},
    {12, 3, kHint2, 0},
    {13, 3, kHint3, 0},
};

constexpr MenuItem kUtilItems[] = {
    {1, 9, "UTILITIES HELP MENU", 0},
    {3, 8, "Change Designer Defaults", 1},
    {4, 8, "Delete Existing Pattern(s)", 2},
    {5, 8, "List Pattern Names", 3},
    {6, 8, "Convert Pattern File", 4},
    {7, 8, "Return to Main Help Menu", 99},
    {11, 3, kHint1, 0},
    {12, 3, kHint2, 0},
    {13, 3, kHint3, 0},
};

// The topics of a menu entry: its code, then one or two keys.
struct Topics {
  // Matches the code of an item in the menu table that goes with this topic table.
  int code;
  const char* first;
  // Null when the entry has a single topic.
  const char* second;
};

constexpr Topics kGeneralTopics[] = {
    {1, "%intro%", "%intro sweaters%"}, {2, "%design notes%", nullptr},
    {3, "%caution%", nullptr},          {4, "%data entry%", nullptr},
    {5, "%history%", nullptr},          {6, "%wa graphics%", nullptr},
};

// The codes are those of kDesignItems: "Size and Style Data" gives 4, which shows "%style data%"
// and, once that is left, "%style sweaters%".
constexpr Topics kDesignTopics[] = {
    {1, "%design intro%", nullptr},        {2, "%designer data%", nullptr},
    {3, "%gauge data%", nullptr},          {4, "%style data%", "%style sweaters%"},
    {5, "%meas data%", "%meas sweaters%"},
};

constexpr Topics kUtilTopics[] = {
    {1, "%util change%", nullptr},
    {2, "%util delete%", nullptr},
    {3, "%util list%", nullptr},
    {4, "%util convert%", nullptr},
};

// Codes 1, 2 and 5 have no row here because helpmenu opens a submenu for them.
constexpr Topics kHelpTopics[] = {
    {3, "%change%", nullptr},
    {4, "%print%", nullptr},
    {6, "%problems%", nullptr},
    {7, "%qrt%", nullptr},
};

// Shared by all four menus; the lowest row in use is 14, the last hint of the main help menu.
constexpr int kHeight = 16;

// N comes from the table itself. Item 0 is the title and the last three are hints, so the last
// selectable index is N - 4: the 12 rows of kHelpItems give 8, "Return to Main Menu". A table with
// another number of title or hint rows would break this.
template <int N>
int helpchoice(Shell& sh, const MenuItem (&items)[N], const char* failure) {
  return shellmenu(sh, items, N, kHeight, N - 4, failure);
}

// Shows the topics of the chosen code, one after the other.
template <int N>
void showtopics(Shell& sh, const Topics (&table)[N], int code) {
  // The whole table is scanned, and a code without a row shows nothing.
  for (const Topics& t : table) {
    if (t.code != code) continue;
    showhelp(sh, t.first);
    if (t.second != nullptr) showhelp(sh, t.second);
  }
}

// A submenu: its entries show their topics until "Return" or Esc.
template <int N, int M>
void topicmenu(Shell& sh, const MenuItem (&items)[N], const Topics (&table)[M],
               const char* failure) {
  for (;;) {
    const int code = helpchoice(sh, items, failure);
    // The only return from this loop; after any other code the menu is opened again.
    if (code == kMenuEsc) return;
    showtopics(sh, table, code);
  }
}

}  // namespace

// Not a recursion: the arguments select the overload that takes the kit and the help state. The
// colours given here are only a start, as showhelp sets them again before each topic.
void helpinit(Shell& sh, const std::string& prefix) {
  ::helpinit(sh.kit, sh.help, 0, 0, 78, 23, sh.colours.popatrib, sh.colours.popbatrib, prefix);
}

void showhelp(Shell& sh, const std::string& key) {
  // The window opens in the scheme in force, which "Change designer
  // defaults" may have changed since helpinit.
  sh.help.atrib = sh.colours.popatrib;
  sh.help.batrib = sh.colours.popbatrib;
  ::showhelp(sh.help, key);
}

// Submenus are called from inside this loop, so leaving one brings the main help menu back, and
// only kMenuEsc here returns to the caller.
void helpmenu(Shell& sh) {
  for (;;) {
    const int code = helpchoice(sh, kHelpItems, "WN_OPEN failed in helpmenu.");
    switch (code) {
      case kMenuEsc:
        return;
      case 1:
        helpgeneral(sh);
        break;
      case 2:
        helpdesign(sh);
        break;
      case 5:
        helputil(sh);
        break;
      // Entries without a submenu show their topics directly.
      default:
        showtopics(sh, kHelpTopics, code);
        break;
    }
  }
}

// The item table and the topic table must be passed as a pair, since their codes are numbered
// separately for each submenu: code 1 is "%intro%" here but "%design intro%" in helpdesign.
void helpgeneral(Shell& sh) {
  topicmenu(sh, kGeneralItems, kGeneralTopics, "WN_OPEN failed in helpgeneral.");
}

void helpdesign(Shell& sh) {
  topicmenu(sh, kDesignItems, kDesignTopics, "WN_OPEN failed in helpdesign.");
}

void helputil(Shell& sh) {
  topicmenu(sh, kUtilItems, kUtilTopics, "WN_OPEN failed in helputil.");
}
