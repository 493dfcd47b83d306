/*
 * Decides from the text alone, without asking the bus, whether a name has the form D-Bus accepts,
 * by testing its length, its dot-separated elements and their characters.
 */
#include "platform/xembedtray/BusNames.h"

#include <QStringList>

namespace selenar {

bool isBusName(const QString& name) {
  if (name.isEmpty() || name.size() > 255) return false;
  const bool unique = name.startsWith(QLatin1Char(':'));
  // ":1.42" becomes "1" and "42". Split keeps empty parts, so "a..b" and "a." reach the loop and
  // fail there.
  const QStringList elements = (unique ? name.mid(1) : name).split(QLatin1Char('.'));
  if (elements.size() < 2) return false;
  for (const QString& element : elements) {
    if (element.isEmpty()) return false;
    // Only a unique name's elements may start with a digit.
    if (!unique && element.at(0).isDigit()) return false;
    for (const QChar c : element) {
      const bool allowed = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                           (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                           (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_') ||
                           c == QLatin1Char('-');
      if (!allowed) return false;
    }
  }
  return true;
}

}  // namespace selenar
