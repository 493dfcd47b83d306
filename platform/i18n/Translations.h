#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <QString>

#include "platform/i18n/MessageTranslation.h"

namespace selenar {

// Loads the first of `languages` that has selenar_<language>.qm in `folder` for the whole process
// (and for QCoreApplication::translate, when the application object exists), and returns its name; English ("en",
// nothing loaded) when none has one. An English name in the list stops the search, so "en:de" stays English.
std::string loadTranslations(const std::vector<std::string>& languages, const std::filesystem::path& folder);

// translateUtf8 as a QString.
QString translate(const char* context, const char* source, const char* comment = nullptr, int n = -1);

}  // namespace selenar
