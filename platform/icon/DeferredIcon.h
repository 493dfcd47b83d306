#pragma once

#include <QIcon>

#include <functional>

namespace selenar {

// An icon made only when something first draws it or asks its sizes: an icon file whose format
// needs a plugin (the SVG icon engine) loads that plugin then, not when the icon is handed over.
QIcon deferredIcon(std::function<QIcon()> make);

}  // namespace selenar
