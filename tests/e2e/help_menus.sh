#!/usr/bin/env bash
# The real program in a tmux pane: the help menu, each submenu, one topic
# paged forward and back, Esc back to the main menu. Whole screens are
# compared, borders read as + - |, today's date (18 columns) as DATE.
# Usage: help_menus.sh TOLVANIK_BINARY SOURCE_DIR [--show]
set -u

source "$(dirname "${BASH_SOURCE[0]}")/lib/tmux.bash"
E2E_MASK_DATE=1
e2e_setup "$@"
e2e_require_utf8
e2e_seed
start

expect "Press any key to begin..."
keys Space
# The blank name offered is a new designer: the designer data accepted as
# they stand, the main window then names nobody.
expect "DESIGNER IDENTIFICATION"
keys Enter
expect "DESIGNER DEFAULT DATA"
keys NPage
expect "[Press ENTER to Accept, any other key to Edit]"
keys Enter
expect "MAIN MENU"
keys H Enter

assert_screen help-menu <<'SCREEN'
+---------------------------TOLVANIK SWEATER DESIGN----------------------------+
| Designer:                                                  Version 1.20      |
| Pattern file name:                                         DATE              |
|                                                                              |
|                  +----------------------------------------+                  |
|                  |                                        |                  |
|                  |               HELP MENU                |                  |
|                  |                                        |                  |
|                  |        General Information             |                  |
|                  |        Design a new pattern            |                  |
|                  |        Change existing pattern         |                  |
|                  |        Print pattern instructions      |                  |
|                  |        Utilities                       |                  |
|                  |        Problems                        |                  |
|                  |        Who we are                      |                  |
|                  |        Return to Main Menu             |                  |
|                  |                                        |                  |
|                  |   Press cursor keys or first letter    |                  |
|                  |    of command to position cursor,      |                  |
|                  |    then press <Enter> to select.       |                  |
|                  |                                        |                  |
|                  +----------------------------------------+                  |
|                                                                              |
|                                                                              |
+------------------------------------------------------------------------------+
SCREEN

keys G Enter
assert_screen general-menu <<'SCREEN'
+---------------------------TOLVANIK SWEATER DESIGN----------------------------+
| Designer:                                                  Version 1.20      |
| Pattern file name:                                         DATE              |
|                                                                              |
|                  +----------------------------------------+                  |
|                  |                                        |                  |
|                  |     GENERAL INFORMATION HELP MENU      |                  |
|                  |                                        |                  |
|                  |        Introduction                    |                  |
|                  |        Design Notes                    |                  |
|                  |        Caution                         |                  |
|                  |        Data Entry Notes                |                  |
|                  |        TOLVANIK History                |                  |
|                  |        What About Graphics?            |                  |
|                  |        Return to Main Help Menu        |                  |
|                  |                                        |                  |
|                  |   Press cursor keys or first letter    |                  |
|                  |    of command to position cursor,      |                  |
|                  |    then press <Enter> to select.       |                  |
|                  |                                        |                  |
|                  |                                        |                  |
|                  +----------------------------------------+                  |
|                                                                              |
|                                                                              |
+------------------------------------------------------------------------------+
SCREEN

# Data Entry Notes: two pages, forward, back, forward, then out.
keys D Down Down Enter
page1=$(cat <<'SCREEN'
+------------------------------------------------------------------------------+
|                                                                              |
|                                DATA ENTRY NOTES                              |
|                                                                              |
| Fields are filled in one after the other. In a field:                        |
|   Right, Left, Home, End   move the cursor inside the field                  |
|   Backspace                blank the position to the left                    |
|   Del, Ins                 delete a character, insert a blank                |
|   F1                       show the hint for the field                       |
|   Enter, Tab, Down         go to the next field                              |
|   Up, Shift-Tab            go back to the previous field                     |
|   PgDn                     finish the screen                                 |
|   PgUp                     back to the previous screen (measurements)        |
|   Esc                      leave the screen; Enter confirms, any other key   |
|                            returns to the field                              |
|                                                                              |
| Typing overwrites. In a number field with a decimal point, typing "."        |
| moves the whole number in front of the point: type 9.5 as 9 . 5.             |
|                                                                              |
| Fields that show a choice (such as "Pullover") open a pick list when you     |
| press Enter: choose with the arrows or the first letter and Enter, or        |
| "No change" (or Esc) to keep the choice shown.                               |
|                                                                              |
| Esc to quit help, PgUp for previous screen, any other key to continue...     |
+------------------------------------------------------------------------------+
SCREEN
)
assert_screen topic-page-1 <<<"$page1"
keys Space
assert_screen topic-page-2 <<'SCREEN'
+------------------------------------------------------------------------------+
|                                                                              |
|                          DATA ENTRY NOTES (continued)                        |
|                                                                              |
| After the last field (or PgDn) the bottom line asks:                         |
|                                                                              |
|     [Press ENTER to Accept, any other key to Edit]                           |
|                                                                              |
| Enter accepts the screen; any other key takes you back to the first field.   |
|                                                                              |
| A number outside its limits is refused as you leave the field: the bottom    |
| line says what is wrong and the cursor stays in the field. Every message     |
| on the bottom line waits for a key.                                          |
|                                                                              |
| Messages beginning "ERROR." must be put right before the screen can be       |
| accepted. Messages beginning "WARNING." only ask you to check: the screen    |
| is accepted anyway.                                                          |
|                                                                              |
| Nothing entered on a screen is lost when you leave with Esc: the pattern     |
| in memory keeps it, but nothing is saved to the file until the pattern is    |
| named and saved at the end of the screens.                                   |
|                                                                              |
|                                                                              |
| End of help, PgUp for previous screen, any other key to continue...          |
+------------------------------------------------------------------------------+
SCREEN
keys PageUp
assert_screen topic-page-1-again <<<"$page1"
keys Escape
expect "GENERAL INFORMATION HELP MENU"
keys Escape

keys D Enter
assert_screen design-menu <<'SCREEN'
+---------------------------TOLVANIK SWEATER DESIGN----------------------------+
| Designer:                                                  Version 1.20      |
| Pattern file name:                                         DATE              |
|                                                                              |
|                  +----------------------------------------+                  |
|                  |                                        |                  |
|                  |     DESIGN A NEW PATTERN HELP MENU     |                  |
|                  |                                        |                  |
|                  |        Introduction                    |                  |
|                  |        Designer Data                   |                  |
|                  |        Yarn and Gauge Data             |                  |
|                  |        Size and Style Data             |                  |
|                  |        Finished measurements Data      |                  |
|                  |        Return to Main Help Menu        |                  |
|                  |                                        |                  |
|                  |                                        |                  |
|                  |   Press cursor keys or first letter    |                  |
|                  |    of command to position cursor,      |                  |
|                  |    then press <Enter> to select.       |                  |
|                  |                                        |                  |
|                  |                                        |                  |
|                  +----------------------------------------+                  |
|                                                                              |
|                                                                              |
+------------------------------------------------------------------------------+
SCREEN
keys Escape

keys U Enter
assert_screen utilities-menu <<'SCREEN'
+---------------------------TOLVANIK SWEATER DESIGN----------------------------+
| Designer:                                                  Version 1.20      |
| Pattern file name:                                         DATE              |
|                                                                              |
|                  +----------------------------------------+                  |
|                  |                                        |                  |
|                  |         UTILITIES HELP MENU            |                  |
|                  |                                        |                  |
|                  |        Change Designer Defaults        |                  |
|                  |        Delete Existing Pattern(s)      |                  |
|                  |        List Pattern Names              |                  |
|                  |        Convert Pattern File            |                  |
|                  |        Return to Main Help Menu        |                  |
|                  |                                        |                  |
|                  |                                        |                  |
|                  |                                        |                  |
|                  |   Press cursor keys or first letter    |                  |
|                  |    of command to position cursor,      |                  |
|                  |    then press <Enter> to select.       |                  |
|                  |                                        |                  |
|                  |                                        |                  |
|                  +----------------------------------------+                  |
|                                                                              |
|                                                                              |
+------------------------------------------------------------------------------+
SCREEN
keys Escape
expect "HELP MENU"
keys Escape

assert_screen main-menu <<'SCREEN'
+---------------------------TOLVANIK SWEATER DESIGN----------------------------+
| Designer:                                                  Version 1.20      |
| Pattern file name:                                         DATE              |
|                                                                              |
|                  +----------------------------------------+                  |
|                  |                                        |                  |
|                  |               MAIN MENU                |                  |
|                  |                                        |                  |
|                  |        Design new pattern              |                  |
|                  |        Change existing pattern         |                  |
|                  |        Print pattern instructions      |                  |
|                  |        Utilities                       |                  |
|                  |        Help                            |                  |
|                  |        Quit                            |                  |
|                  |                                        |                  |
|                  |   Press cursor keys or first letter    |                  |
|                  |    of command to position cursor,      |                  |
|                  |    then press [Enter] to select.       |                  |
|                  |                                        |                  |
|                  |                                        |                  |
|                  +----------------------------------------+                  |
|                                                                              |
|                                                                              |
|                                                                              |
+------------------------------------------------------------------------------+
SCREEN

keys Q Enter
ended "Q, Enter"
echo "PASS"
