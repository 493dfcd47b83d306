/*
 * Anchors the settings interface by defining its virtual destructor out of line.
 */
#include "moon/SettingsSource.h"

namespace selenar {

BoolSettingsSource::~BoolSettingsSource() = default;

}  // namespace selenar
