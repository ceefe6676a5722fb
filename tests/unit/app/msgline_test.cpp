/*
 * Drives msgline, hintline and escconfirm over an open main window on a memory terminal. Keys are
 * queued first, because a line that is shown waits for one before the call returns. The recorded
 * frames then tell what stood on the screen during the wait, and the live screen what is left
 * afterwards.
 */
#include "kit/msgline.h"

#include <string>

#include "shell_fixture.h"
#include "tests/support/screen.h"

namespace {

using MsgLine = ShellTest;

TEST_F(MsgLine, EightyCharactersFillTheBottomRowInReverseVideo) {
  openmain();
  // The prefix is 7 characters, so 73 more make 80 and fill columns 0 to 79; both ends are checked
  // below.
  const std::string text = " ERROR." + std::string(73, 'x');
  ASSERT_EQ(text.size(), 80u);
  const std::string before = screen().row_text(24);
  term.key('a');
  msgline(kit, text.c_str());
  EXPECT_EQ(frame(0).row_text(24), text);
  EXPECT_EQ(frame(0).attr(24, 0), 0x70);
  EXPECT_EQ(frame(0).attr(24, 79), 0x70);
  EXPECT_EQ(term.bells(), 1);
  // Closed again: the main window's bottom border shows.
  EXPECT_EQ(screen().row_text(24), before);
  EXPECT_EQ(screen().attr(24, 0), 0x52);
}

// With 80 columns, 81 is the first length refused. No key is queued, since a refused text must
// return without reading one.
TEST_F(MsgLine, EmptyOrEightyOneCharactersShowNothingAndReadNoKey) {
  openmain();
  const std::string text(81, 'x');
  msgline(kit, text.c_str());
  msgline(kit, "");
  hintline(kit, text.c_str());
  EXPECT_TRUE(term.frames().empty());
  EXPECT_EQ(term.bells(), 0);
}

TEST_F(MsgLine, ShortTextCoversOnlyItsOwnWidth) {
  openmain();
  term.key('a');
  hintline(kit, " Enter a size from 30 to 48.");
  const Screen& f = frame(0);
  // The text is 28 characters, columns 0 to 27, so the 29th one read is the border.
  EXPECT_EQ(f.text(24, 0, 29), " Enter a size from 30 to 48.-");
  EXPECT_TRUE(screens::shows(f, screens::picture("size-hint")));
  EXPECT_EQ(f.attr(24, 27), 0x70);
  EXPECT_EQ(f.attr(24, 28), 0x52);  // the border beyond it
  EXPECT_EQ(term.bells(), 0);       // hints do not beep
}

TEST_F(MsgLine, EscConfirmAnswersOneOnlyForEnter) {
  openmain();
  const struct {
    uint16_t key;
    int16_t answer;
  } cases[] = {{kKeyEnter, 1}, {kKeyEsc, 0}, {kKeySpace, 0}, {'y', 0}, {kKeyF1, 0}};
  for (const auto& c : cases) {
    term.key(c.key);
    EXPECT_EQ(escconfirm(kit), c.answer) << std::hex << c.key;
  }
  EXPECT_EQ(term.frames().at(0).row_text(24).substr(0, 65), std::string(kEscConfirmText) + "-");
  EXPECT_EQ(term.bells(), 5);
}

}  // namespace
