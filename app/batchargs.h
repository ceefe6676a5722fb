// The command line of the batch commands, tolvanik print and tolvanik
// export: one table of their options, the loop that reads them with what
// the commands share (the pattern name, "--", --help, --yarn and the ball
// band options), and the help texts, written from the same table so that
// no option goes without its line there.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "app/yarnargs.h"
#include "print/driver.h"

// The exit statuses of the argument reading: kArgsHelp after the help was
// written (the command ends with 0), kArgsBad after a usage error.
enum : int { kArgsHelp = -1, kArgsDone = 0, kArgsBad = 2 };

// The commands an option belongs to, as bits.
enum : unsigned { kPrint = 1, kExport = 2 };

enum class Opt {
  json,
  csv,
  yarn,
  ball,
  swatchweight,
  swatchlength,
  swatchsize,
  margin,
  sizes,
  output,
  html,
  largeprint,
  schematic,
  end,  // "--"
  help,
};

struct BatchOption {
  Opt id;
  const char* name;    // "--output"
  const char* values;  // what follows it in the help, "FILE"; "" for nothing
  unsigned commands;   // kPrint, kExport or both
  const char* help;    // what it does, wrapped in the help's second column
};

// Every option of the batch commands, in the order the helps list them.
std::span<const BatchOption> batchoptions();

// What every batch command reads.
struct CommandArgs {
  const char* name = nullptr;  // the pattern name
  PrintRequest req;            // --yarn
  YarnArgs yarn;               // the ball band options
};

// A command's own option o at argv[i]: reads its values, moving i onto the
// last, and gives kArgsDone, or kArgsBad after the usage error.
using OwnOption = std::function<int(const BatchOption& o, int& i)>;

// Reads argv[2] on of command (kPrint or kExport): the name and the shared
// options into a, the command's own options through own. kArgsDone;
// kArgsHelp after writing the command's help for --help; kArgsBad after
// saying what is wrong: a second or an empty name, an option the table
// does not give the command, values an option refuses.
int readbatchargs(unsigned command, int argc, char** argv, CommandArgs& a, const OwnOption& own);
// After a command's own checks: the ball band options complete, and not
// with --yarn. kArgsDone, or kArgsBad after saying what is wrong.
int checkyarnargs(unsigned command, const CommandArgs& a);

// The help of "tolvanik print --help" or "tolvanik export --help", and of
// "tolvanik --help".
std::string commandhelp(unsigned command);
std::string programhelp();

// Messages as other command-line programs give them. text in single
// quotes, to name an argument: 'text'.
std::string inquotes(const char* text);
// A usage error of command ("print"): what is wrong, then a line pointing
// to the help; returns kArgsBad, the exit status.
int batchusage(const char* command, const std::string& why);
