#include "platform/xembedtray/BusMenuValues.h"

#include <QDBusArgument>
#include <QStringList>

#include "platform/tray/StatusItemBusTypes.h"

namespace selenar {

namespace {

// The modifiers by the names dbusmenu gives them, as Qt's portable key text names them.
QString qtModifierOf(const QString& name) {
  if (name == QLatin1String("Control")) return QStringLiteral("Ctrl");
  if (name == QLatin1String("Alt")) return QStringLiteral("Alt");
  if (name == QLatin1String("Shift")) return QStringLiteral("Shift");
  if (name == QLatin1String("Super")) return QStringLiteral("Meta");
  return {};
}

MenuShortcut shortcutOf(const QVariant& value) {
  MenuShortcut keys;
  if (value.canConvert<QDBusArgument>()) {
    value.value<QDBusArgument>() >> keys;
  } else if (value.canConvert<MenuShortcut>()) {
    keys = value.value<MenuShortcut>();
  }
  return keys;
}

}  // namespace

QString qtTextOfMenuLabel(const QString& label) {
  QString text;
  text.reserve(label.size());
  for (qsizetype i = 0; i < label.size(); ++i) {
    const QChar c = label.at(i);
    if (c == QLatin1Char('&')) {
      text += QLatin1String("&&");
    } else if (c == QLatin1Char('_')) {
      if (i + 1 < label.size() && label.at(i + 1) == QLatin1Char('_')) {
        text += QLatin1Char('_');
        ++i;
      } else if (i + 1 < label.size()) {
        text += QLatin1Char('&');
      } else {
        text += c;  // nothing after it to mark
      }
    } else {
      text += c;
    }
  }
  return text;
}

QKeySequence keySequenceOfMenuShortcut(const QVariant& shortcut) {
  QStringList combinations;
  for (const QStringList& names : shortcutOf(shortcut)) {
    if (names.isEmpty()) return {};
    QStringList parts;
    for (qsizetype i = 0; i + 1 < names.size(); ++i) {
      const QString modifier = qtModifierOf(names.at(i));
      if (modifier.isEmpty()) return {};
      parts << modifier;
    }
    // Key names are lower case over the bus; Qt's are capitalised.
    QString key = names.last();
    if (!key.isEmpty()) key[0] = key.at(0).toUpper();
    parts << key;
    combinations << parts.join(QLatin1Char('+'));
  }
  const QKeySequence sequence = QKeySequence::fromString(combinations.join(QStringLiteral(", ")),
                                                         QKeySequence::PortableText);
  // A name Qt does not know comes back as an unknown key.
  for (int i = 0; i < sequence.count(); ++i) {
    if (sequence[i].key() == Qt::Key_unknown) return {};
  }
  return sequence;
}

}  // namespace selenar
