#!/usr/bin/env bash
# "Design new pattern" as a user types it: the designer data (the body
# knitted by hand), yarn and gauge typed in, size and style with a collar the
# neckline cannot have, refused and put right, the default measurements, the
# name, the save, the print. Every screen on the way is compared whole. The
# print file then holds, byte for byte, the printout of the same design built
# directly in the golden tests (tests/golden/hand-setin-vneck-pullover.prn,
# which golden_test makes from design::build), with today's date where the
# golden has its fixed one; so does the batch print of the saved pattern.
# Usage: design_new_pattern.sh TOLVANIK_BINARY SOURCE_DIR [--show]
set -u
source "$(dirname "${BASH_SOURCE[0]}")/lib/tmux.bash"
E2E_MASK_DATE=1
e2e_setup "$@"
e2e_require_utf8
e2e_seed
# One designer on file: body by machine, ribbing by hand, American needles.
printf '%s\n%s\n' "RESERVED            M M BO M F I M 001 1 22 333 " \
  "MEREL               M H BO A L I M 001 1 22 333 " >"$work/vns_dflt.dat"
start
expect "Press any key to begin..."
keys Space
expect "DESIGNER IDENTIFICATION"
keys Enter

assert_screen main-menu <<'SCREEN'
+---------------------------TOLVANIK SWEATER DESIGN----------------------------+
| Designer: MEREL                                            Version 1.20      |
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
assert_colour 8 28 18 07 "the highlight on Design new pattern"
keys D Enter

assert_screen designer-data <<'SCREEN'
+---------------------------TOLVANIK SWEATER DESIGN----------------------------+
| Designer: MEREL                                            Version 1.20      |
| Pattern file name:                                         DATE              |
|                                                                              |
|    +---------------------DESIGNER DATA: NEW PATTERN---------------------+    |
|    |                                                                    |    |
|    | Check the data below, changing them as required for the            |    |
|    |   current pattern.                                                 |    |
|    |                                                                    |    |
|    |                                    -----KNITTING METHOD----        |    |
|    | Measurement units: ins             Body of garment: Machine        |    |
|    |     Screen colour: Magenta                 Ribbing: Hand           |    |
|    |                                                                    |    |
|    |                              Type of knitting needles: American    |    |
|    |                              Type of knitting machine: Bond        |    |
|    |                                                                    |    |
|    |                                                                    |    |
|    |     Use UP and DOWN arrows to move the cursor through the          |    |
|    |       screen.  Press [Enter] to change a selection.                |    |
|    |                                                                    |    |
|    |       [F1] Help      [ESC] Quit      [PGDN] Next Screen            |    |
|    |                                                                    |    |
|    +--------------------------------------------------------------------+    |
|                                                                              |
+------------------------------------------------------------------------------+
SCREEN
keys Down Down Enter
assert_screen body-method-list <<'SCREEN'
+---------------------------TOLVANIK SWEATER DESIGN----------------------------+
| Designer: MEREL                                            Version 1.20      |
| Pattern file name:                                         DATE              |
|                                                                              |
|    +---------------------DESIGNER DATA: NEW PATTERN---------------------+    |
|    |                                                                    |    |
|    | Check the data below, changing them as required for the            |    |
|    |   c+--------------------+                                          |    |
|    |    |                    |                                          |    |
|    |    |  KNITTING METHOD   |          -----KNITTING METHOD----        |    |
|    | Mea|                    |          Body of garment: Machine        |    |
|    |    |  No change         |a                 Ribbing: Hand           |    |
|    |    |  Machine           |                                          |    |
|    |    |  Hand              |    Type of knitting needles: American    |    |
|    |    |                    |    Type of knitting machine: Bond        |    |
|    |    +--------------------+                                          |    |
|    |                                                                    |    |
|    |     Use UP and DOWN arrows to move the cursor through the          |    |
|    |       screen.  Press [Enter] to change a selection.                |    |
|    |                                                                    |    |
|    |       [F1] Help      [ESC] Quit      [PGDN] Next Screen            |    |
|    |                                                                    |    |
|    +--------------------------------------------------------------------+    |
|                                                                              |
+------------------------------------------------------------------------------+
SCREEN
keys H Enter
assert_screen designer-data-hand <<'SCREEN'
+---------------------------TOLVANIK SWEATER DESIGN----------------------------+
| Designer: MEREL                                            Version 1.20      |
| Pattern file name:                                         DATE              |
|                                                                              |
|    +---------------------DESIGNER DATA: NEW PATTERN---------------------+    |
|    |                                                                    |    |
|    | Check the data below, changing them as required for the            |    |
|    |   current pattern.                                                 |    |
|    |                                                                    |    |
|    |                                    -----KNITTING METHOD----        |    |
|    | Measurement units: ins             Body of garment: Hand           |    |
|    |     Screen colour: Magenta                 Ribbing: Hand           |    |
|    |                                                                    |    |
|    |                              Type of knitting needles: American    |    |
|    |                              Type of knitting machine: Bond        |    |
|    |                                                                    |    |
|    |                                                                    |    |
|    |     Use UP and DOWN arrows to move the cursor through the          |    |
|    |       screen.  Press [Enter] to change a selection.                |    |
|    |                                                                    |    |
|    |       [F1] Help      [ESC] Quit      [PGDN] Next Screen            |    |
|    |                                                                    |    |
|    +--------------------------------------------------------------------+    |
|                                                                              |
+------------------------------------------------------------------------------+
SCREEN
keys NPage
expect "[Press ENTER to Accept, any other key to Edit]"
keys Enter
# Accepted with the body by hand: the form again, without the machine's line.
assert_screen designer-data-again <<'SCREEN'
+---------------------------TOLVANIK SWEATER DESIGN----------------------------+
| Designer: MEREL                                            Version 1.20      |
| Pattern file name:                                         DATE              |
|                                                                              |
|    +---------------------DESIGNER DATA: NEW PATTERN---------------------+    |
|    |                                                                    |    |
|    | Check the data below, changing them as required for the            |    |
|    |   current pattern.                                                 |    |
|    |                                                                    |    |
|    |                                    -----KNITTING METHOD----        |    |
|    | Measurement units: ins             Body of garment: Hand           |    |
|    |     Screen colour: Magenta                 Ribbing: Hand           |    |
|    |                                                                    |    |
|    |                              Type of knitting needles: American    |    |
|    |                                                                    |    |
|    |                                                                    |    |
|    |                                                                    |    |
|    |     Use UP and DOWN arrows to move the cursor through the          |    |
|    |       screen.  Press [Enter] to change a selection.                |    |
|    |                                                                    |    |
|    |       [F1] Help      [ESC] Quit      [PGDN] Next Screen            |    |
|    |                                                                    |    |
|    +--------------------------------------------------------------------+    |
|                                                                              |
+------------------------------------------------------------------------------+
SCREEN
keys NPage
expect "[Press ENTER to Accept, any other key to Edit]"
keys Enter

assert_screen yarn-data <<'SCREEN'
+---------------------------TOLVANIK SWEATER DESIGN----------------------------+
| Designer: MEREL                                            Version 1.20      |
| Pattern file name:                                         DATE              |
|                                                                              |
|    +------------------YARN AND GAUGE DATA: NEW PATTERN------------------+    |
|    |                                                                    |    |
|    | Knitting garment for whom:                                         |    |
|    |                Start date: DATE                                    |    |
|    |               Finish date:                                         |    |
|    |                                                                    |    |
|    | (Manufacturers) yarn name:                                         |    |
|    |            Yarn colour(s):                                         |    |
|    |          Yarn composition:                                         |    |
|    |      Washing instructions:                                         |    |
|    |                                                                    |    |
|    |  TEST SWATCH GAUGE:                                                |    |
|    | (over 10 cm = 4 in)                                                |    |
|    |    Stitches: 20           Needle size for body of garment:  7      |    |
|    |        Rows: 28                   Needle size for ribbing:  5      |    |
|    |                                                                    |    |
|    |         [F1] Help      [ESC] Quit      [PGDN] Next Screen          |    |
|    |                                                                    |    |
|    +--------------------------------------------------------------------+    |
|                                                                              |
+------------------------------------------------------------------------------+
SCREEN
keys -l "Anna"
keys Enter
keys -l "March 2, 1992     "
keys Enter Enter
keys -l "Shetland 4 ply"
keys Enter
keys -l "Heather"
keys Enter
keys -l "100% wool"
keys Enter
keys -l "Hand wash"
assert_screen yarn-data-typed <<'SCREEN'
+---------------------------TOLVANIK SWEATER DESIGN----------------------------+
| Designer: MEREL                                            Version 1.20      |
| Pattern file name:                                         DATE              |
|                                                                              |
|    +------------------YARN AND GAUGE DATA: NEW PATTERN------------------+    |
|    |                                                                    |    |
|    | Knitting garment for whom: Anna                                    |    |
|    |                Start date: March 2, 1992                           |    |
|    |               Finish date:                                         |    |
|    |                                                                    |    |
|    | (Manufacturers) yarn name: Shetland 4 ply                          |    |
|    |            Yarn colour(s): Heather                                 |    |
|    |          Yarn composition: 100% wool                               |    |
|    |      Washing instructions: Hand wash                               |    |
|    |                                                                    |    |
|    |  TEST SWATCH GAUGE:                                                |    |
|    | (over 10 cm = 4 in)                                                |    |
|    |    Stitches: 20           Needle size for body of garment:  7      |    |
|    |        Rows: 28                   Needle size for ribbing:  5      |    |
|    |                                                                    |    |
|    |         [F1] Help      [ESC] Quit      [PGDN] Next Screen          |    |
|    |                                                                    |    |
|    +--------------------------------------------------------------------+    |
|                                                                              |
+------------------------------------------------------------------------------+
SCREEN
assert_colour 6 34 4 50 "the typed name in the field colour"
keys NPage
expect "[Press ENTER to Accept, any other key to Edit]"
keys Enter

assert_screen style-data <<'SCREEN'
+---------------------------TOLVANIK SWEATER DESIGN----------------------------+
| Designer: MEREL                                            Version 1.20      |
| Pattern file name:                                         DATE              |
|                                                                              |
|    +------------------SWEATER STYLE DATA: NEW PATTERN-------------------+    |
|    |                                                                    |    |
|    |                                                                    |    |
|    |              Sex: Woman           Shoulder style: Drop             |    |
|    |             Size: 36                                               |    |
|    |       Ease style: Moderate         Sleeve length: Full             |    |
|    |                                                                    |    |
|    |    Garment style: Pullover        Neckline style: Round            |    |
|    |   Garment length: Regular                                          |    |
|    |                                     Collar style: Single Band      |    |
|    |                                                                    |    |
|    |                                                                    |    |
|    |                                                                    |    |
|    |     Use UP and DOWN arrows to move the cursor through the          |    |
|    |       screen.  Press [Enter] to change a selection.                |    |
|    |                                                                    |    |
|    |         [F1] Help      [ESC] Quit      [PGDN] Next Screen          |    |
|    |                                                                    |    |
|    +--------------------------------------------------------------------+    |
|                                                                              |
+------------------------------------------------------------------------------+
SCREEN
# Shoulder: Set-in (a choice moves on to the next field), then the collar:
# Turtleneck, the last field, which ends the form.
keys Down Down Down Down Down Enter
expect "SHOULDER STYLE"
keys S Enter
keys Down Down Enter
expect "COLLAR STYLE"
keys T Enter
expect "[Press ENTER to Accept, any other key to Edit]"
# Edit again from the first field, down to the neckline: V.
keys Up
keys Down Down Down Down Down Down Down Enter
assert_screen neckline-list <<'SCREEN'
+---------------------------TOLVANIK SWEATER DESIGN----------------------------+
| Designer: MEREL                                            Version 1.20      |
| Pattern file name:                                         DATE              |
|                                                                              |
|    +------------------SWEATER STYLE DATA: NEW PATTERN-------------------+    |
|    |                                                                    |    |
|    |                                                                    |    |
|    |              Sex: Woman           Shoulder style: Set-in           |    |
|    |  +--------------------------+                                      |    |
|    |  |                          |      Sleeve length: Full             |    |
|    |  |      NECKLINE STYLE      |                                      |    |
|    |  |                          |     Neckline style: Round            |    |
|    |  |  No change               |                                      |    |
|    |  |  Round (crew) neck       |       Collar style: Turtleneck       |    |
|    |  |  V-neckline              |                                      |    |
|    |  |  Square neck             |                                      |    |
|    |  |  Scoop neck              |                                      |    |
|    |  |  Butted boat neck        | move the cursor through the          |    |
|    |  |  Overlapped boat neck    |to change a selection.                |    |
|    |  |                          |                                      |    |
|    |  +--------------------------+Quit      [PGDN] Next Screen          |    |
|    |                                                                    |    |
|    +--------------------------------------------------------------------+    |
|                                                                              |
+------------------------------------------------------------------------------+
SCREEN
assert_colour 12 11 9 07 "the highlight on No change in the pick list"
keys V Enter
keys NPage
expect "[Press ENTER to Accept, any other key to Edit]"
keys Enter
assert_screen style-refused <<'SCREEN'
+---------------------------TOLVANIK SWEATER DESIGN----------------------------+
| Designer: MEREL                                            Version 1.20      |
| Pattern file name:                                         DATE              |
|                                                                              |
|    +------------------SWEATER STYLE DATA: NEW PATTERN-------------------+    |
|    |                                                                    |    |
|    |                                                                    |    |
|    |              Sex: Woman           Shoulder style: Set-in           |    |
|    |             Size: 36                                               |    |
|    |       Ease style: Moderate         Sleeve length: Full             |    |
|    |                                                                    |    |
|    |    Garment style: Pullover        Neckline style: V                |    |
|    |   Garment length: Regular                                          |    |
|    |                                     Collar style: Turtleneck       |    |
|    |                                                                    |    |
|    |                                                                    |    |
|    |                                                                    |    |
|    |     Use UP and DOWN arrows to move the cursor through the          |    |
|    |       screen.  Press [Enter] to change a selection.                |    |
|    |                                                                    |    |
|    |         [F1] Help      [ESC] Quit      [PGDN] Next Screen          |    |
|    |                                                                    |    |
|    +--------------------------------------------------------------------+    |
|                                                                              |
 ERROR. Turtleneck collar can only be on a round neckline.---------------------+
SCREEN
assert_colour 24 0 58 70 "the refusal on the message line"
# Put right: the collar back to a single band.
keys Space
keys Down Down Down Down Down Down Down Down Enter
expect "COLLAR STYLE"
keys S Enter
expect "[Press ENTER to Accept, any other key to Edit]"
keys Enter

assert_screen measurements <<'SCREEN'
+---------------------------TOLVANIK SWEATER DESIGN----------------------------+
| Designer: MEREL                                            Version 1.20      |
| Pattern file name:                                         DATE              |
|                                                                              |
|   +----------------FINISHED MEASUREMENT DATA: NEW PATTERN----------------+   |
|   |                                                                      |   |
|   | Woman's size 36 with Moderate fit.       ** Default measurements **  |   |
|   |                                                                      |   |
|   | ------------- SET-IN SHOULDER REGULAR LENGTH PULLOVER -------------- |   |
|   |      Chest: 39.5        Back width: 17.6    Body length:   23.7      |   |
|   |    Ribbing: 34.8                            incl. ribbing:  2.5      |   |
|   |                                                                      |   |
|   | ---------------- V NECKLINE WITH SINGLE BAND COLLAR ---------------- |   |
|   | Front neck width at bottom:  1            Back neck width:  7.1      |   |
|   | Front neck depth at center:  8.7          Collar length:    1        |   |
|   |                                                                      |   |
|   | ----------------------- FULL LENGTH SLEEVES ------------------------ |   |
|   | Armhole: 15.8      Sleeve top:    14.5      Sleeve length: 17.5      |   |
|   | Ribbing:  8.3      Sleeve bottom:  9.3      incl. ribbing:  2        |   |
|   |                                                                      |   |
|   | [F1] Help   [ESC] Quit   [PGDN] Next Screen   [PGUP] Previous Screen |   |
|   |                                                                      |   |
|   +----------------------------------------------------------------------+   |
|                                                                              |
+------------------------------------------------------------------------------+
SCREEN
keys NPage
expect "[Press ENTER to Accept, any other key to Edit]"
keys Enter

assert_screen pattern-name <<'SCREEN'
+---------------------------TOLVANIK SWEATER DESIGN----------------------------+
| Designer: MEREL                                            Version 1.20      |
| Pattern file name:                                         DATE              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                +------------SAVE NEW PATTERN DATA------------+               |
|                |                                             |               |
|                |                                             |               |
|                |                                             |               |
|                |   Enter pattern name:                       |               |
|                |                                             |               |
|                |     [F1] Help   [ESC] Quit without saving   |               |
|                |                                             |               |
|                +---------------------------------------------+               |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
+------------------------------------------------------------------------------+
SCREEN
keys -l "Set-in V neck"
keys Enter
expect "[Press ENTER to Accept, any other key to Edit]"
keys Enter
assert_screen saved <<'SCREEN'
+---------------------------TOLVANIK SWEATER DESIGN----------------------------+
| Designer: MEREL                                            Version 1.20      |
| Pattern file name: Set-in V neck                           DATE              |
|                                                                              |
|                                                                              |
|                                                                              |
|               +-------------------------------------------+                  |
|               |                                           |                  |
|               | * * * PATTERN FILE SAVE COMPLETED * * *   |                  |
|               |                                           |                  |
|               |     Press any key to continue.            |                  |
|               |                                           |                  |
|               +-------------------------------------------+                  |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
+------------------------------------------------------------------------------+
SCREEN
keys Space
assert_screen yarn-question <<'SCREEN'
+---------------------------TOLVANIK SWEATER DESIGN----------------------------+
| Designer: MEREL                                            Version 1.20      |
| Pattern file name: Set-in V neck                           DATE              |
|                                                                              |
|                                                                              |
|         +------------------PRINT SWEATER PATTERN------------------+          |
|         |                                                         |          |
|         |     Calculate amount of yarn required (Y/N): N          |          |
|         |                                                         |          |
|         |                                                         |          |
|         |                                                         |          |
|         |                                                         |          |
|         |        [F1] Help    [ESC] Quit this screen              |          |
|         |                                                         |          |
|         +---------------------------------------------------------+          |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
+------------------------------------------------------------------------------+
SCREEN
keys Enter
assert_screen printer-check <<'SCREEN'
+---------------------------TOLVANIK SWEATER DESIGN----------------------------+
| Designer: MEREL                                            Version 1.20      |
| Pattern file name: Set-in V neck                           DATE              |
|                                                                              |
|                                                                              |
|                                                                              |
|         +------------------------------------------------------------+       |
|         |                                                            |       |
|         | Check that printer is turned on, and set to top of form.   |       |
|         |                                                            |       |
|         |        Press any key when printer is ready, or             |       |
|         |        press [ESC] to exit without printing.               |       |
|         |                                                            |       |
|         |                                                            |       |
|         +------------------------------------------------------------+       |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
+------------------------------------------------------------------------------+
SCREEN
keys Space
assert_screen printed <<'SCREEN'
+---------------------------TOLVANIK SWEATER DESIGN----------------------------+
| Designer: MEREL                                            Version 1.20      |
| Pattern file name: Set-in V neck                           DATE              |
|                                                                              |
|                                                                              |
|                                                                              |
|        +----------------------------------------------------------+          |
|        |                                                          |          |
|        | * * * PRINTOUT WRITTEN TO FILE Set-in_V_neck.prn * * *   |          |
|        |                                                          |          |
|        |     Press any key to continue.                           |          |
|        |                                                          |          |
|        +----------------------------------------------------------+          |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
|                                                                              |
+------------------------------------------------------------------------------+
SCREEN
keys Space
expect "MAIN MENU"
keys Q Enter
ended "Q, Enter"

# The golden's page-1 date (18 columns) made today's.
expected="$work/expected.prn"
golden="$src/tests/golden/hand-setin-vneck-pullover.prn"
from=$(printf '%-18s' "March 14, 1992")
to=$(printf '%-18s' "$today")
LC_ALL=C sed "5s/$from/$to/" "$golden" >"$expected"
cmp -s "$golden" "$expected" && fail "the golden's date line was not found"
cmp "$expected" "$work/Set-in_V_neck.prn" || fail "the print file is not the golden printout"
(cd "$work" && "$bin" print "Set-in V neck" --output -) >"$work/batch.prn" ||
  fail "the batch print of the saved pattern failed"
cmp "$expected" "$work/batch.prn" || fail "the batch print is not the golden printout"
echo "PASS"
