// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/command_line.h"

#include <array>
#include <string_view>

#include "build_info.h"

namespace flopwright {

namespace {

// How a Qt option takes its value: none, the next argument, or after '=' in the same one.
enum class Value { None, Next, NextOrEquals, Equals };

struct QtOption {
  std::string_view name;  // without its leading dash
  Value value;
};

// The options QApplication and its platform plugins take off the command line, each with
// one dash or two.
constexpr std::array<QtOption, 23> kQtOptions = {{
    {"platform", Value::Next},
    {"platformpluginpath", Value::Next},
    {"platformtheme", Value::Next},
    {"plugin", Value::Next},
    {"qwindowgeometry", Value::Next},
    {"qwindowicon", Value::Next},
    {"qwindowtitle", Value::Next},
    {"session", Value::Next},
    {"style", Value::NextOrEquals},
    {"stylesheet", Value::NextOrEquals},
    {"qmljsdebugger", Value::Equals},
    {"reverse", Value::None},
    {"widgetcount", Value::None},
    {"testability", Value::None},
    // The X11 plugin's.
    {"display", Value::Next},
    {"geometry", Value::Next},
    {"title", Value::Next},
    {"icon", Value::Next},
    {"name", Value::Next},
    {"visual", Value::Next},
    {"sync", Value::None},
    {"nograb", Value::None},
    {"dograb", Value::None},
}};

const QtOption* FindQtOption(std::string_view name) {
  for (const QtOption& option : kQtOptions)
    if (option.name == name) return &option;
  return nullptr;
}

}  // namespace

CommandLine ReadCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  const auto refuse = [&line](std::string problem) {
    line.outcome = CommandLine::Outcome::Refused;
    line.problem = std::move(problem);
    return line;
  };
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i] != nullptr ? argv[i] : "";
    if (arg == "--help" || arg == "-h") {
      line.outcome = CommandLine::Outcome::Help;
      return line;
    }
    if (arg == "--version") {
      line.outcome = CommandLine::Outcome::Version;
      return line;
    }
    if (arg.size() < 2 || arg[0] != '-')
      return refuse("unexpected argument '" + std::string(arg) + "'");
    std::string_view name = arg.substr(arg[1] == '-' ? 2 : 1);
    const std::size_t equals = name.find('=');
    const bool has_value = equals != std::string_view::npos;
    if (has_value) name = name.substr(0, equals);
    const QtOption* option = FindQtOption(name);
    const bool equals_allowed = option != nullptr && (option->value == Value::NextOrEquals ||
                                                      option->value == Value::Equals);
    if (option == nullptr || (has_value && !equals_allowed))
      return refuse("unknown option '" + std::string(arg) + "'");
    if (option->value == Value::Equals && !has_value)
      return refuse("option '" + std::string(arg) + "' needs '=' and a value");
    if (name == "platform") line.platform_chosen = true;
    if ((option->value == Value::Next || option->value == Value::NextOrEquals) && !has_value) {
      if (i + 1 >= argc) return refuse("option '" + std::string(arg) + "' needs a value");
      ++i;
    }
  }
  return line;
}

std::string HelpText() {
  return "Usage: flopwright [OPTION]...\n"
         "Limit Omaha hold'em against seven computer seats.\n"
         "\n"
         "  -h, --help     show this help and exit\n"
         "      --version  show the version and exit\n"
         "\n"
         "Qt's own options are taken as well, among them -platform NAME, -style NAME,\n"
         "-stylesheet FILE, -reverse, -display DISPLAY and -geometry WxH+X+Y.\n"
         "The settings are kept in $XDG_CONFIG_HOME/flopwright/omaha.ini.\n";
}

std::string VersionText() {
  return std::string("flopwright ") + kVersion + "\n";
}

}  // namespace flopwright
