// The printout's own formatting against std::snprintf: the same bytes and
// the same length for every conversion the printout uses, over wide ranges
// of values (every exact tie of a rounding among them), in every buffer
// size, and for the conversions it leaves to snprintf.
#include "print/format.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

namespace {

// Both results of one format with its values, as text (the bytes up to
// the NUL, then the length returned).
template <typename... Args>
void same(const char* format, Args... args) {
  char want[512], got[512];
  std::memset(want, 'x', sizeof want);
  std::memset(got, 'x', sizeof got);
  // The formats come from the tables below.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
  const int n = std::snprintf(want, sizeof want, format, args...);
  const int m = formattextf(got, sizeof got, format, args...);
#pragma GCC diagnostic pop
  ASSERT_EQ(m, n) << format;
  ASSERT_EQ(std::memcmp(got, want, sizeof got), 0)
      << format << ": \"" << want << "\" \"" << got << "\"";
}

const char* const kFloatFormats[] = {"%3.1f", "%4.1f", "%5.1f", "%5.2f", "%4.2f", "%1.0f",
                                     "%2.0f", "%3.0f", "%f",    "%.4f",  "%.5f|", "%-7.3f|"};

TEST(Format, RealsAsSnprintfGivesThem) {
  // Every multiple of 1/64 from -1100 to 1100 (the ties of every rounding
  // to two decimals or fewer among them), and its neighbours either side.
  for (int k = -1100 * 64; k <= 1100 * 64; ++k) {
    const float v = static_cast<float>(k) / 64.0f;
    for (float x : {v, std::nextafter(v, -2000.0f), std::nextafter(v, 2000.0f)})
      for (const char* f : {"%3.1f", "%5.2f", "%1.0f"}) same(f, static_cast<double>(x));
  }
  // Floats of every size a measurement or a needle can have and beyond, by
  // their bits; and doubles that are no float.
  std::mt19937 gen(24);
  std::uniform_int_distribution<uint32_t> bits(0, 0x5cffffffu);  // up to about 5e17
  for (int i = 0; i < 40000; ++i) {
    const uint32_t b = bits(gen) | (i % 2 ? 0x80000000u : 0);
    float x;
    std::memcpy(&x, &b, sizeof x);
    for (const char* f : kFloatFormats) same(f, static_cast<double>(x));
  }
  std::uniform_real_distribution<double> reals(-2000.0, 2000.0);
  for (int i = 0; i < 20000; ++i)
    for (const char* f : kFloatFormats) same(f, reals(gen));
  for (double x : {0.0, -0.0, 0.05, -0.05, 0.5, 1.5, 2.5, -2.5, 1e16, -1e16, 9.995, 99.95})
    for (const char* f : kFloatFormats) same(f, x);
}

TEST(Format, WholeNumbersTextsAndCharacters) {
  for (int v : {0, 1, -1, 9, 10, 99, 100, 999, 1000, -999, 32767, -32768, INT_MAX, INT_MIN})
    for (const char* f : {"%d", "%1d", "%2d", "%3d", "%5d", "%-4d|", "%i"}) same(f, v);
  for (int v = -2000; v <= 2000; ++v) same("Knit %2d rows even.  Total %3d rows.", v, v * 7);
  const std::string longer(300, 'y');
  for (const char* t : {"", "a", "right", "Woman's size 36 for Anna", longer.c_str()}) {
    for (const char* f : {"%s", "%10s", "%-10s|", "%.3s", "%19.5s", "  %s %s"}) same(f, t, t);
    for (int n : {0, 1, 5, 40}) {
      same("%.*s", n, t);
      same("%*s|", n, t);
      same("%*s|", -n, t);
      same("%19.*s ", n, t);
    }
  }
  for (int c : {'a', 'Z', ' ', '%'}) same("%c%3c%-3c|", c, c, c);
  same("100%% wool, %d%%", 50);
  same("plain text without a conversion");
  same("");
}

// snprintf's way with a buffer too small: as many bytes as fit and a NUL,
// and the whole length.
TEST(Format, CutToTheBufferAndCountedWhole) {
  for (std::size_t size = 0; size < 40; ++size) {
    char want[48], got[48];
    std::memset(want, 'x', sizeof want);
    std::memset(got, 'x', sizeof got);
    const int n = std::snprintf(size ? want : nullptr, size, "Cast on %3d sts, %5.1f %s.", 112,
                                34.5, "inches");
    const int m =
        formattextf(size ? got : nullptr, size, "Cast on %3d sts, %5.1f %s.", 112, 34.5, "inches");
    EXPECT_EQ(m, n) << size;
    EXPECT_EQ(std::memcmp(got, want, sizeof got), 0) << size;
  }
}

// What it does not do itself it leaves to snprintf, with the same result.
TEST(Format, OtherConversionsAsSnprintfGivesThem) {
  same("%05d|%+d|% d|%.3d", 42, 42, 42, 42);
  same("%x %X %o %u", 255, 255, 8, 7u);
  same("%ld %lld", 5L, 6LL);
  same("%e %g", 1234.5, 0.0001);
  same("%f %5.1f", HUGE_VAL, -HUGE_VAL);
  same("%5.1f", std::nan(""));
  // A null text as glibc prints it; read through a volatile so that g++
  // does not refuse the null it would see at compile time.
  const char* volatile none = nullptr;
  same("%s", static_cast<const char*>(none));
  same("%#x %08.3f", 17, 3.14159);
}

}  // namespace
