// Prints what the running program learns about its own bundle, as the application does.
#include <iostream>

#include "platform/files/Bundle.h"

int main() {
  const auto bundle = selenar::mainBundle();
  if (!bundle) {
    std::cout << "no bundle\n";
    return 0;
  }
  std::cout << bundle->path.string() << '\n'
            << bundle->identifier.value_or("-") << '\n'
            << bundle->shortVersion.value_or("-") << '\n';
  return 0;
}
