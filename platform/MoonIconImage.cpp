#include "platform/MoonIconImage.h"

#include <QIcon>

namespace selenar::MoonIconRenderer {

QIcon image(double, bool, bool, bool) { return QIcon(); }

std::optional<std::string> writePng(const std::filesystem::path&, int, double, bool, bool, bool) {
  return "drawing is not available yet";
}

}  // namespace selenar::MoonIconRenderer
