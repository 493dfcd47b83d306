#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <variant>
#include <vector>

#include "platform/ports/Alerts.h"

namespace selenar {

// The command lines of selenar-ui's windows, as Selenar writes them and the helper reads them:
//   alert [--style warning|informational|critical] --message TEXT [--informative TEXT] [--button TITLE]...
//   about --credits TEXT
// Every option takes the next argument as its value, whatever it looks like, so no text from
// outside can become an option.

// The most of one text that alertCommandLine passes: a longer one is cut there, ending in "…".
inline constexpr std::size_t maxCommandLineTextBytes = 64 * 1024;

// The whole argument list after the program's name, the command word first.
std::vector<std::string> alertCommandLine(const Alert& alert);
QStringList aboutCommandLine(const QString& credits);

// The arguments after the command word; what is wrong with them, in a line for developers.
std::variant<Alert, std::string> parseAlertArguments(const QStringList& arguments);
std::variant<QString, std::string> parseAboutArguments(const QStringList& arguments);

}  // namespace selenar
