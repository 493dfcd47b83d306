#include "platform/uiprocess/UiCommandLine.h"

#include <optional>
#include <string_view>

#include "platform/uiprocess/AlertIcon.h"

namespace selenar {

namespace {

// Reads "--name value" pairs: `take` answers false when the option is not one it knows, and
// sets `error` when the value is wrong.
template <typename Take>
std::optional<std::string> readOptions(const QStringList& arguments, Take take) {
  for (qsizetype i = 0; i < arguments.size(); i += 2) {
    const QString& name = arguments[i];
    if (!name.startsWith(QLatin1String("--")))
      return "unexpected argument \"" + name.toStdString() + "\" (options are --name VALUE)";
    if (i + 1 >= arguments.size()) return name.toStdString() + " needs a value";
    std::string error;
    if (!take(name, arguments[i + 1], error)) return "unknown option " + name.toStdString();
    if (!error.empty()) return error;
  }
  return std::nullopt;
}

// The kernel refuses to start a program with any one argument longer than 128 KiB; an update's
// release notes may be longer (a manifest may hold 1 MiB). No message box shows that much anyway.
std::string fitted(const std::string& text) {
  if (text.size() <= maxCommandLineTextBytes) return text;
  std::size_t end = maxCommandLineTextBytes - std::string_view("\u2026").size();
  // Not inside a character: back to the first byte of the one that would be cut.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80) --end;
  return text.substr(0, end) + "\u2026";
}

}  // namespace

std::vector<std::string> alertCommandLine(const Alert& alert) {
  std::vector<std::string> line{"alert", "--style", std::string(alertStyleName(alert.style)), "--message",
                                fitted(alert.message)};
  if (!alert.informative.empty()) {
    line.emplace_back("--informative");
    line.push_back(fitted(alert.informative));
  }
  for (const auto& button : alert.buttons) {
    line.emplace_back("--button");
    line.push_back(fitted(button));
  }
  return line;
}

QStringList aboutCommandLine(const QString& credits) {
  return {QStringLiteral("about"), QStringLiteral("--credits"), credits};
}

std::variant<Alert, std::string> parseAlertArguments(const QStringList& arguments) {
  Alert alert;
  bool hasStyle = false, hasMessage = false, hasInformative = false;
  const auto once = [](bool& seen, const QString& name, std::string& error) {
    if (seen) error = name.toStdString() + " is given more than once";
    seen = true;
  };
  const auto error = readOptions(arguments, [&](const QString& name, const QString& value, std::string& wrong) {
    if (name == QLatin1String("--style")) {
      once(hasStyle, name, wrong);
      const auto style = alertStyleNamed(value.toStdString());
      if (!style) {
        wrong = "--style must be warning, informational or critical, not \"" + value.toStdString() + "\"";
      } else {
        alert.style = *style;
      }
    } else if (name == QLatin1String("--message")) {
      once(hasMessage, name, wrong);
      alert.message = value.toStdString();
    } else if (name == QLatin1String("--informative")) {
      once(hasInformative, name, wrong);
      alert.informative = value.toStdString();
    } else if (name == QLatin1String("--button")) {
      alert.buttons.push_back(value.toStdString());
    } else {
      return false;
    }
    return true;
  });
  if (error) return *error;
  if (!hasMessage) return std::string("--message is missing");
  return alert;
}

std::variant<QString, std::string> parseAboutArguments(const QStringList& arguments) {
  std::optional<QString> credits;
  const auto error = readOptions(arguments, [&](const QString& name, const QString& value, std::string& wrong) {
    if (name != QLatin1String("--credits")) return false;
    if (credits) wrong = "--credits is given more than once";
    credits = value;
    return true;
  });
  if (error) return *error;
  if (!credits) return std::string("--credits is missing");
  return *credits;
}

}  // namespace selenar
