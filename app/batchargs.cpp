// The batch commands' options read from one table, and the helps written
// from it: two columns, the second wrapped at the blanks under 80 columns.
#include "app/batchargs.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Reading and help both run off this table: optionnamed looks a name up under its command bits,
// and the row order is the order of the help lines. A row alone does not make an option work:
// readbatchargs hands the ids it does not treat itself to the command's own callback, which must
// know them.
constexpr BatchOption kOptions[] = {
    {Opt::json, "--json", "", kExport,
     "write one JSON document, described by export.schema.json (installed with the manual)"},
    {Opt::csv, "--csv", "", kExport, "write a CSV table of the numbered steps"},
    {Opt::yarn, "--yarn", "STS ROWS", kPrint | kExport,
     "add the yarn amount: one ball knits STS stitches by ROWS rows (0 to 300 each)"},
    {Opt::ball, "--ball", "LENGTH WEIGHT", kPrint | kExport,
     "add the yarn to buy from the ball band instead: one ball is LENGTH long, with its unit "
     "(200m or 220yd), and weighs WEIGHT grams (50 or 50g); it needs --swatch-weight or "
     "--swatch-length"},
    {Opt::swatchweight, "--swatch-weight", "G", kPrint | kExport,
     "with --ball: the swatch weighs G grams (4.5 or 4.5g)"},
    {Opt::swatchlength, "--swatch-length", "LENGTH", kPrint | kExport,
     "with --ball: the swatch took LENGTH of yarn, with its unit (12m or 13yd)"},
    {Opt::swatchsize, "--swatch-size", "W H", kPrint | kExport,
     "with --ball: the swatch is W by H in the pattern's unit, or both with in or cm (6 6 or "
     "15cm 15cm); without it, the gauge square of 4 in or 10 cm"},
    {Opt::margin, "--margin", "PERCENT", kPrint | kExport,
     "with --ball: balls to buy with PERCENT more yarn than the garment takes, 0 to 100 (10 "
     "unless given)"},
    {Opt::sizes, "--sizes", "LIST", kPrint,
     "grade the pattern over the sizes of LIST (34,36,38 or 32-44) and print them as one "
     "pattern, every count in the form 96 (104, 112)"},
    {Opt::output, "--output", "FILE", kPrint | kExport,
     "write to FILE ('-': standard output) in place of the file named after the pattern"},
    {Opt::html, "--html", "FILE", kPrint,
     "write the printout to FILE ('-': standard output) as one HTML page with the "
     "schematics of the pieces"},
    {Opt::largeprint, "--large-print", "", kPrint,
     "with --html: large type in one column, high contrast"},
    {Opt::schematic, "--schematic", "", kPrint,
     "draw the schematics of the pieces on standard output"},
    {Opt::end, "--", "", kPrint | kExport, "end the options: what follows is the pattern name"},
    {Opt::help, "--help", "", kPrint | kExport, "show this help and exit"},
};

struct Command {
  unsigned bit;
  const char* name;
  const char* synopsis;  // after "tolvanik ", its lines apart by '\n'
  const char* about;
};

// The print entry stays first because commandof falls back on it; programhelp lists the commands
// in this order too.
const Command kCommands[] = {
    {kPrint, "print",
     "print NAME [--yarn STS ROWS | BALLBAND] [--sizes LIST]\n"
     "[--output FILE|- | --html FILE|- [--large-print] | --schematic]",
     "Print the stored pattern NAME of vns_patt.dat in the current directory, as the print of "
     "the main menu does, to its print file NAME.prn, or as the options say. One of --output, "
     "--html and --schematic at a time; one of --yarn and --ball, and neither with "
     "--schematic."},
    {kExport, "export",
     "export NAME (--json | --csv) [--output FILE|-]\n"
     "[--yarn STS ROWS | BALLBAND]",
     "Write the stored pattern NAME of vns_patt.dat and its computed counts for other "
     "programs, to NAME.json or NAME.csv in the current directory, or as the options say. "
     "Messages and exit status are those of tolvanik print."},
};

// Broken into lines by hand, since the helps insert it without wrapping; the ten blanks put its
// second line under --ball.
constexpr const char* kBallband =
    "BALLBAND: --ball LENGTH WEIGHT (--swatch-weight G | --swatch-length LENGTH)\n"
    "          [--swatch-size W H] [--margin PERCENT]\n";

constexpr const char* kExitStatus =
    "Exit status: 0 done; 1 a data file is missing or damaged, or the output could not be "
    "written; 2 no such pattern, or bad arguments; 3 the design cannot be shaped.";

// The help's lines end before column 80; the second column of the option
// list starts at kColumn, past the longest option with its values.
constexpr std::size_t kWidth = 79, kColumn = 26;

const Command& commandof(unsigned command) {
  for (const Command& c : kCommands)
    if (c.bit == command) return c;
  // Reached for a value that is not one single command bit: kPrint | kExport is 3, which equals
  // neither 1 nor 2.
  return kCommands[0];
}

// text wrapped at the blanks into lines of kWidth at most, the first after
// left (padded to column, or on a line of its own when left reaches it),
// the others indented to column.
std::string wrapped(const std::string& left, const char* text, std::size_t column) {
  std::string out = left;
  std::size_t length = left.size();  // of the line being filled
  // At least two blanks must part the columns. "  --swatch-length LENGTH" has 24 characters, and
  // 24 + 2 = 26 still fits kColumn; one character more would move the help text to the next line.
  // This test also keeps column - length below from wrapping round, as both are unsigned.
  if (!left.empty() && length + 2 > column) {
    out += '\n';
    length = 0;
  }
  // The first word needs the padding up to column but no line break, even though nothing has
  // overflowed yet.
  bool first = true;
  for (const char* word = text; *word;) {
    const char* end = std::strchr(word, ' ');
    if (!end) end = word + std::strlen(word);
    const std::size_t n = static_cast<std::size_t>(end - word);
    // The 1 is the blank before the word: at length 70 a word of 8 ends at 79 and stays, a word of
    // 9 starts a new line. A word is not split, so one wider than the column runs past kWidth.
    if (first || length + 1 + n > kWidth) {
      if (!first) {
        out += '\n';
        length = 0;
      }
      out.append(column - length, ' ');
      length = column;
    } else {
      out += ' ';
      ++length;
    }
    out.append(word, n);
    length += n;
    first = false;
    // Steps over one blank; at the last word it stops on the NUL, which ends the loop.
    word = *end ? end + 1 : end;
  }
  return out + "\n";
}

// The usage lines of a command: the first after lead ("Usage: " or as wide
// in blanks), the others indented under the command's arguments.
std::string usage(const Command& c, const char* lead) {
  std::string out = std::string(lead) + "tolvanik ";
  for (const char* s = c.synopsis; *s; ++s) {
    out += *s;
    // The 9 is the length of "tolvanik ". Both leads in use are 7 characters wide, so continuation
    // lines start after 16 blanks.
    if (*s == '\n') out.append(std::strlen(lead) + 9, ' ');
  }
  return out + "\n";
}

// The two-column lines of the options picked, in the table's order.
std::string optionlines(const std::function<bool(const BatchOption&)>& picked) {
  std::string out;
  for (const BatchOption& o : kOptions) {
    if (!picked(o)) continue;
    std::string left = std::string("  ") + o.name;
    if (*o.values) left += std::string(" ") + o.values;
    out += wrapped(left, o.help, kColumn);
  }
  return out;
}

// The options of exactly these commands, for the program's help, which
// has a line of its own for --help.
std::string optionsof(unsigned commands) {
  // Equality, not a bit test: an option of both commands is listed under kPrint | kExport and does
  // not appear again under kPrint or kExport alone.
  return optionlines(
      [commands](const BatchOption& o) { return o.commands == commands && o.id != Opt::help; });
}

// Names must match in full, so "--output=FILE" is not found. An option of the other command gives
// nullptr as well: --json is unknown to print.
const BatchOption* optionnamed(unsigned command, const char* name) {
  for (const BatchOption& o : kOptions)
    if ((o.commands & command) && std::strcmp(o.name, name) == 0) return &o;
  return nullptr;
}

// A count of what one ball knits, as the yarn quantity screen takes it: a
// whole number from 0 to 300.
bool ballcount(const char* text, int16_t& n) {
  // strtol would accept leading blanks and a sign, so " 5", "+5" and "-1" are turned away here,
  // and so is an empty text. After this the value cannot be negative.
  if (*text < '0' || *text > '9') return false;
  errno = 0;
  char* end = nullptr;
  long v = std::strtol(text, &end, 10);
  // errno catches numbers too large for long, and the end test catches trailing text such as
  // "20x". n is left as it was on a refusal.
  if (errno != 0 || *end != '\0' || v > 300) return false;
  n = static_cast<int16_t>(v);
  return true;
}

// --yarn STS ROWS at argv[i] into req, i moved past them.
int yarncounts(const char* command, int argc, char** argv, int& i, PrintRequest& req) {
  // Both values must exist before either is read. In "tolvanik print NAME --yarn 20 28" argc is 6
  // and i is 3, so i + 2 = 5 is the last valid index.
  if (i + 2 >= argc)
    return batchusage(command, "option '--yarn' requires two arguments, STS and ROWS");
  for (int k : {1, 2})
    if (!ballcount(argv[i + k], k == 1 ? req.ballsts : req.ballrows))
      return batchusage(command, "invalid count " + inquotes(argv[i + k]) +
                                     " for '--yarn': a whole number from 0 to 300");
  req.withyarn = 1;
  // Leaves i on ROWS, not past it; the loop in readbatchargs makes the last step.
  i += 2;
  return kArgsDone;
}

}  // namespace

// The span views the static table, so it stays valid for the whole run.
std::span<const BatchOption> batchoptions() {
  return kOptions;
}

std::string inquotes(const char* text) {
  return std::string("'") + text + "'";
}

// Returns the status so that a caller can report and leave in one return statement.
int batchusage(const char* command, const std::string& why) {
  std::fprintf(stderr, "tolvanik: %s: %s\nTry 'tolvanik --help' for more information.\n", command,
               why.c_str());
  return kArgsBad;
}

int readbatchargs(unsigned command, int argc, char** argv, CommandArgs& a, const OwnOption& own) {
  const char* name = commandof(command).name;
  bool options = true;  // until "--": what follows it is a name, whatever it looks like
  // Names and options may come in any order, and the first error ends the reading. So --help shows
  // the help only if everything before it was accepted, and whatever follows it is not looked at.
  for (int i = 2; i < argc; ++i) {
    const char* arg = argv[i];
    // Only two leading dashes make an option: "-" and "-x" are taken as names. An empty argument
    // also lands here, without arg[1] being read.
    if (!options || arg[0] != '-' || arg[1] != '-') {
      if (a.name) return batchusage(name, "more than one pattern name: " + inquotes(arg));
      if (arg[0] == '\0') return batchusage(name, "the pattern name is empty");
      a.name = arg;
      continue;
    }
    const BatchOption* o = optionnamed(command, arg);
    if (!o) return batchusage(name, "unrecognized option " + inquotes(arg));
    switch (o->id) {
      case Opt::end:
        // From here on even "--help" or a second "--" is a pattern name.
        options = false;
        break;
      case Opt::help:
        std::fputs(commandhelp(command).c_str(), stdout);
        // Nonzero, so that callers stop before their check for a missing name.
        return kArgsHelp;
      case Opt::yarn:
        if (int bad = yarncounts(name, argc, argv, i, a.req)) return bad;
        break;
      case Opt::ball:
      case Opt::swatchweight:
      case Opt::swatchlength:
      case Opt::swatchsize:
      case Opt::margin: {
        std::string why;
        // A positive result means the option was taken, a negative one that why holds the message,
        // and zero that yarnoption does not know the option.
        if (int y = yarnoption(argc, argv, i, a.yarn, why); y <= 0)
          return batchusage(name, y < 0 ? why : "unrecognized option " + inquotes(arg));
        break;
      }
      default:
        // i goes by reference, so that the callback can skip the values it used; otherwise they
        // would be read again as names.
        if (int bad = own(*o, i)) return bad;
    }
  }
  return kArgsDone;
}

int checkyarnargs(unsigned command, const CommandArgs& a) {
  const char* name = commandof(command).name;
  // An empty text means that nothing is missing. These checks wait until all arguments are read,
  // because the options they compare may stand in any order.
  if (std::string why = yarnmissing(a.yarn); !why.empty()) return batchusage(name, why);
  if (a.yarn.ball && a.req.withyarn)
    return batchusage(name, "options '--yarn' and '--ball' do not go together");
  return kArgsDone;
}

std::string commandhelp(unsigned command) {
  const Command& c = commandof(command);
  // A bit test here, unlike in optionsof: one command's help lists the shared options together
  // with its own, --help included. The empty left text and column 0 set the paragraphs flush with
  // the margin.
  return usage(c, "Usage: ") + kBallband + "\n" + wrapped("", c.about, 0) + "\nOptions:\n" +
         optionlines([command](const BatchOption& o) { return (o.commands & command) != 0; }) +
         "\n" + wrapped("", kExitStatus, 0);
}

std::string programhelp() {
  std::string out = "Usage: tolvanik\n";
  // Seven blanks, as wide as "Usage: ", line these commands up under the first usage line.
  for (const Command& c : kCommands) out += usage(c, "       ");
  // The three option lists below take the masks 3, 1 and 2 in turn, so each table row but --help
  // appears exactly once.
  out +=
      std::string("       tolvanik list\n") + "       tolvanik --help | --version\n" + kBallband +
      "\n" +
      "Design a sweater to measure and print its knitting instructions.\n"
      "Without arguments, starts the full-screen program in the current\n"
      "directory, which must hold the data files (vns_*.dat).\n"
      "\n"
      "Commands:\n" +
      wrapped("  print NAME", "print the stored pattern NAME to its print file", kColumn) +
      wrapped("  export NAME",
              "write the stored pattern NAME's measurements and counts for other programs",
              kColumn) +
      wrapped("  list", "name the stored patterns, one a line, in file order", kColumn) +
      wrapped("  --help", "show this help and exit", kColumn) +
      wrapped("  --version", "show the version and exit", kColumn) +
      "\nOptions of print and export:\n" + optionsof(kPrint | kExport) + "\nOptions of print:\n" +
      optionsof(kPrint) + "\nOptions of export:\n" + optionsof(kExport) + "\n" +
      wrapped("", "'tolvanik print --help' and 'tolvanik export --help' show one command's help.",
              0) +
      wrapped("", kExitStatus, 0);
  return out;
}
