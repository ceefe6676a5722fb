// The colour scheme: every attribute of the program's windows follows from
// the designer's one-letter scheme code.
#pragma once

#include <cstdint>

struct Colours {
  uint8_t mainatrib = 0x05;   // main and title window text
  uint8_t mainbatrib = 0x52;  // main and title window border
  uint8_t popatrib = 0x70;    // pop-up windows, menus and dialogs
  uint8_t popbatrib = 0x52;   // their borders
  uint8_t fldatrib = 0x50;    // input fields inside dialogs
};

// Accent colour A (main text, border background) and contrast colour B
// (border foreground) of a scheme code; an unknown code is light grey on black.
struct Accent {
  uint8_t a = 7;
  uint8_t b = 0;
};
Accent schemeaccent(const char* scrcolour);

// Every attribute from the accent colours; none is the scheme "N", whose
// fields are light grey on black.
Colours accentcolours(Accent ac, bool none);

// Every attribute of a scheme: main text A on black, borders A on B, pop-ups
// black on light grey, fields black on A ("N" uses light grey on black).
Colours colourscheme(const char* scrcolour);
