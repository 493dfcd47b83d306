#pragma once

#include <QStringList>

namespace selenar {

// `selenar-ui alert …`: shows one alert and writes the index of the chosen button on standard
// output (the first button is 0; one past the last when the window was closed without one).
int runAlertWindow(const QStringList& arguments);

}  // namespace selenar
