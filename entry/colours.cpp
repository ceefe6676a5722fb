/*
 * Packs a scheme's colours into attribute bytes, background times 16 plus foreground: M gives 5 *
 * 16 + 2, or 0x52, for borders.
 */
#include "entry/colours.h"

#include "pattern/pattern.h"

Accent schemeaccent(const char* scrcolour) {
  if (is(scrcolour, "M")) return {5, 2};
  if (is(scrcolour, "G")) return {2, 1};
  if (is(scrcolour, "Y")) return {6, 4};
  // N lands here too; only the none flag makes its fields 0x07 instead of 0x70.
  return {7, 0};
}

Colours accentcolours(Accent ac, bool none) {
  Colours c;
  c.mainatrib = ac.a;
  c.mainbatrib = static_cast<uint8_t>(ac.a * 16 + ac.b);
  c.popatrib = 0x70;
  c.popbatrib = c.mainbatrib;
  c.fldatrib = none ? 0x07 : static_cast<uint8_t>(ac.a * 16);
  return c;
}

Colours colourscheme(const char* scrcolour) {
  return accentcolours(schemeaccent(scrcolour), is(scrcolour, "N"));
}
