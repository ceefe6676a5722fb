// The command line of the batch commands against its table of options:
// each command takes the options the table gives it and refuses the
// others, and every option has its line in the helps, the man page and
// the manual, so that an option added to the table without them fails here.
#include "app/batchargs.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "batch_fixture.h"

namespace {

const std::string kTry = "Try 'tolvanik --help' for more information.\n";

struct CommandName {
  unsigned bit;
  const char* name;
};
constexpr CommandName kCommands[] = {{kPrint, "print"}, {kExport, "export"}};

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// The option as the help's first column shows it: "--yarn STS ROWS".
std::string shown(const BatchOption& o) {
  return std::string(o.name) + (*o.values ? std::string(" ") + o.values : "");
}

// Whether text names the option: its name not run on into a longer one.
bool names(const std::string& text, const char* name) {
  for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
    const std::size_t end = at + std::strlen(name);
    if (end == text.size() || !(std::isalnum(static_cast<unsigned char>(text[end])) ||
                                text[end] == '-' || text[end] == '\\'))
      return true;
  }
  return false;
}

// An option's entry in a help: the column its description starts at, the
// description's lines joined, and the heading it stands under.
struct Entry {
  std::size_t column = 0;
  std::string text, heading;
};

// The entry whose first column is "  " + left; found false when none is.
bool entry(const std::vector<std::string>& help, const std::string& left, Entry& e) {
  std::string heading;
  for (std::size_t i = 0; i < help.size(); ++i) {
    const std::string& l = help[i];
    if (!l.empty() && l[0] != ' ' && l.back() == ':') heading = l;
    if (l.rfind("  " + left, 0) != 0) continue;
    const std::string rest = l.substr(2 + left.size());
    // Two blanks at least part the columns; a long first column stands alone.
    if (!rest.empty() && rest.rfind("  ", 0) != 0) continue;
    std::size_t k = i;
    if (rest.empty()) ++k;
    if (k >= help.size()) return false;
    e.column = help[k].find_first_not_of(' ', k == i ? 2 + left.size() : 0);
    if (e.column == std::string::npos) return false;
    e.text = help[k].substr(e.column);
    while (k + 1 < help.size() && help[k + 1].size() > e.column &&
           help[k + 1].find_first_not_of(' ') == e.column)
      e.text += " " + help[++k].substr(e.column);
    e.heading = heading;
    return true;
  }
  return false;
}

// The usage block: the help's lines up to the first blank one.
std::string usageblock(const std::string& help) {
  return help.substr(0, help.find("\n\n"));
}

class BatchArgs : public BatchFolder {};

TEST_F(BatchArgs, EachCommandTakesItsOptionsAndRefusesTheOthers) {
  ASSERT_FALSE(batchoptions().empty());
  for (const BatchOption& o : batchoptions()) {
    for (const CommandName& c : kCommands) {
      // export needs its form; the option is read after it.
      const std::string args =
          std::string(c.name) + " 'Merel-Nov 91' " + (c.bit == kExport ? "--json " : "") + o.name;
      const int status = tolvanik(args);
      if (o.commands & c.bit) {
        EXPECT_EQ(err.find("unrecognized option"), std::string::npos) << args << ": " << err;
      } else {
        EXPECT_EQ(status, 2) << args;
        EXPECT_EQ(err, "tolvanik: " + std::string(c.name) + ": unrecognized option '" + o.name +
                           "'\n" + kTry)
            << args;
      }
    }
  }
}

// Each help lists every option its command takes, in two columns that
// line up, the description whole in the second, under 80 columns; the
// usage lines name every option but "--" and --help.
TEST_F(BatchArgs, EveryOptionHasItsLineInEachHelp) {
  for (const CommandName& c : kCommands) {
    ASSERT_EQ(tolvanik(std::string(c.name) + " --help"), 0) << c.name;
    EXPECT_EQ(err, "");
    EXPECT_EQ(out, commandhelp(c.bit));
    const std::vector<std::string> help = lines(out);
    for (const std::string& l : help) EXPECT_LT(l.size(), 80u) << c.name << ": " << l;
    std::size_t column = 0;
    for (const BatchOption& o : batchoptions()) {
      if (!(o.commands & c.bit)) continue;
      EXPECT_STRNE(o.help, "") << o.name;
      Entry e;
      ASSERT_TRUE(entry(help, shown(o), e)) << c.name << " --help lacks " << shown(o) << ":\n"
                                            << out;
      EXPECT_EQ(e.text, o.help) << c.name << ": " << o.name;
      EXPECT_EQ(e.heading, "Options:") << c.name << ": " << o.name;
      if (column == 0) column = e.column;
      EXPECT_EQ(e.column, column) << c.name << ": " << o.name;
      if (o.id != Opt::end && o.id != Opt::help) {
        EXPECT_TRUE(names(usageblock(out), o.name)) << c.name << ": " << o.name;
      }
    }
  }
}

// The program's help has every option of both commands, under the heading
// of the commands it belongs to (--help with the commands).
TEST_F(BatchArgs, TheProgramHelpListsTheOptionsOfBothCommands) {
  ASSERT_EQ(tolvanik("--help"), 0);
  const std::vector<std::string> help = lines(out);
  for (const std::string& l : help) EXPECT_LT(l.size(), 80u) << l;
  std::size_t column = 0;
  for (const BatchOption& o : batchoptions()) {
    Entry e;
    ASSERT_TRUE(entry(help, shown(o), e)) << "--help lacks " << shown(o) << ":\n" << out;
    EXPECT_EQ(e.text, o.help) << o.name;
    const char* heading = o.id == Opt::help                  ? "Commands:"
                          : o.commands == (kPrint | kExport) ? "Options of print and export:"
                          : o.commands == kPrint             ? "Options of print:"
                                                             : "Options of export:";
    EXPECT_EQ(e.heading, heading) << o.name;
    if (column == 0) column = e.column;
    EXPECT_EQ(e.column, column) << o.name;
    if (o.id != Opt::end && o.id != Opt::help) {
      EXPECT_TRUE(names(usageblock(out), o.name)) << o.name;
    }
  }
}

// The man page has an entry under OPTIONS for every option, and its
// SYNOPSIS names all but "--"; the manual names each in its text.
TEST_F(BatchArgs, TheManPageAndTheManualDescribeEveryOption) {
  const std::filesystem::path docs = std::filesystem::path(TOLVANIK_SOURCE_DIR) / "docs";
  const std::string page = slurp(docs / "tolvanik.1");
  const std::string manual = slurp(docs / "manual.md");
  const std::size_t synopsis = page.find(".SH SYNOPSIS\n"), options = page.find(".SH OPTIONS\n");
  ASSERT_NE(synopsis, std::string::npos);
  ASSERT_NE(options, std::string::npos);
  const std::string synopsistext =
      page.substr(synopsis, page.find("\n.SH ", synopsis + 1) - synopsis);
  const std::vector<std::string> optionlines =
      lines(page.substr(options, page.find("\n.SH ", options + 1) - options));
  for (const BatchOption& o : batchoptions()) {
    std::string roff;  // the name as roff writes it, every '-' escaped
    for (const char* s = o.name; *s; ++s)
      roff += *s == '-' ? std::string("\\-") : std::string(1, *s);
    bool tagged = false;
    for (std::size_t i = 0; i + 1 < optionlines.size(); ++i)
      if (optionlines[i] == ".TP" &&
          (*o.values ? optionlines[i + 1].rfind(".BI \"" + roff + " \"", 0) == 0
                     : optionlines[i + 1] == ".B " + roff))
        tagged = true;
    EXPECT_TRUE(tagged) << "the man page's OPTIONS lack " << o.name;
    if (o.id != Opt::end) {
      EXPECT_TRUE(names(synopsistext, roff.c_str())) << "the SYNOPSIS lacks " << o.name;
    }
    bool named = false;  // in a span of code: `--yarn STS ROWS`, `tolvanik --help`
    for (std::size_t at = manual.find('`'); at != std::string::npos && !named;) {
      const std::size_t end = manual.find('`', at + 1);
      if (end == std::string::npos) break;
      named = names(manual.substr(at + 1, end - at - 1), o.name);
      at = manual.find('`', end + 1);
    }
    EXPECT_TRUE(named) << "the manual does not name `" << o.name << "`";
  }
}

}  // namespace
