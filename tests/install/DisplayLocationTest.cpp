/*
 * Checks, with fixed paths, how a bundle's location is worded for display and which Applications
 * folders follow from a home folder.
 */
#include <gtest/gtest.h>

#include "install/Translocation.h"

namespace selenar {
namespace {

TEST(DisplayLocationTest, ShortensOnlyTheHomeFolderAndWhatIsInsideIt) {
  struct Case {
    const char* bundle;
    const char* shown;
  };
  // The expected text is the folder that holds the bundle. /home/ada2 begins with the characters
  // of /home/ada but is another folder, so a plain prefix comparison would fail here.
  const Case cases[] = {
      {"/home/ada/Selenar.app", "~"},
      {"/home/ada/Downloads/Selenar.app", "~/Downloads"},
      {"/home/ada/Downloads/zips/Selenar.app", "~/Downloads/zips"},
      {"/home/ada2/Selenar.app", "/home/ada2"},
      {"/home/adamant/Downloads/Selenar.app", "/home/adamant/Downloads"},
      {"/home/Selenar.app", "/home"},
      {"/media/usb/Selenar.app", "/media/usb"},
  };
  for (const auto& [bundle, shown] : cases) {
    EXPECT_EQ(Translocation::displayLocation(bundle, "/home/ada"), shown) << bundle;
  }
}

// Comparing vectors also fixes the order, with the system-wide folder first.
TEST(DisplayLocationTest, ApplicationsFoldersComeFromTheHomeFolder) {
  EXPECT_EQ(Translocation::applicationsFolders("/home/ada"),
            (std::vector<std::filesystem::path>{"/Applications", "/home/ada/Applications"}));
}

}  // namespace
}  // namespace selenar
