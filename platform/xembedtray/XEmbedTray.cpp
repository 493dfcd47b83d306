#include "platform/xembedtray/XEmbedTray.h"

#include <cstdio>

namespace selenar {

int runXEmbedTray(const QStringList&) {
  std::fputs("selenar-ui: xembed-tray is not built yet\n", stderr);
  return 2;
}

}  // namespace selenar
