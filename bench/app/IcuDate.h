#pragma once

#include <string>

namespace selenar::bench {

// The current instant as ICU writes it for the default locale and zone: medium date, short
// time, as Selenar writes its dates. Empty when ICU has no data.
std::string formattedNow();

}  // namespace selenar::bench
