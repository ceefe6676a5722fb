// The message line: one line at the bottom of the screen, in reverse video,
// that waits for a key. Errors and warnings beep; hints do not.
#pragma once

#include <cstdint>

#include "kit/keys.h"
#include "kit/window.h"

inline constexpr const char* kEscConfirmText =
    " ESC key pressed.  Press ENTER to quit, any other key to return.";

// Shows text (1 to 80 characters; otherwise nothing) with the bell and waits
// for a key.
void msgline(Kit& kit, const char* text);
// The same without the bell.
void hintline(Kit& kit, const char* text);
// Shows text without the bell and reads one key into key; false (no key
// read) when the line cannot be shown. The form run's accept prompt.
bool promptline(Kit& kit, const char* text, uint16_t& key);
inline constexpr const char* kCtrlCConfirmText =
    " Ctrl-C pressed.  Press ENTER to quit, any other key to return.";

// Asks whether Esc (or, for key Ctrl-C, Ctrl-C) is meant: 1 when the answer
// is Enter, 0 for any other key (1 too when the line cannot be shown).
int16_t escconfirm(Kit& kit, uint16_t key = kKeyEsc);
// Asks the question of text with the bell, as escconfirm does: 1 when the
// answer is Enter (or the line cannot be shown), 0 for any other key.
int16_t confirmline(Kit& kit, const char* text);
