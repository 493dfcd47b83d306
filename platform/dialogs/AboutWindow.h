#pragma once

#include <QStringList>

namespace selenar {

// `selenar-ui about …`: shows the About window until it is closed.
int runAboutWindow(const QStringList& arguments);

}  // namespace selenar
