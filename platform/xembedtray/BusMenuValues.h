#pragma once

#include <QKeySequence>
#include <QString>
#include <QVariant>

namespace selenar {

// The values of com.canonical.dbusmenu in the form Qt's menus take them.

// A label as a QAction's text: "__" is one underscore, a single "_" marks the next letter as
// the mnemonic ("&" in Qt), and a "&" of the label stays a plain ampersand ("&&").
QString qtTextOfMenuLabel(const QString& label);

// A "shortcut" property (aas, [["Control", "q"]]) as a key sequence; empty when it names a key
// or modifier Qt does not know.
QKeySequence keySequenceOfMenuShortcut(const QVariant& shortcut);

}  // namespace selenar
