#pragma once

#include "update/Updater.h"

namespace selenar {

// Stands in for the update checker where none is wired: never checks, never alerts.
class NullUpdater final : public Updater {
 public:
  void start() override {}
  void check(bool) override {}
};

}  // namespace selenar
