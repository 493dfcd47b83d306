#pragma once

#include <unicode/locid.h>

#include "moon/Wording.h"

namespace selenar {

// The menu's and tooltip's sentences in the loaded language (loadTranslations); with none loaded,
// exactly englishWording(). A translated set writes the age with locale's decimal mark.
Wording translatedWording(const icu::Locale& locale);

}  // namespace selenar
