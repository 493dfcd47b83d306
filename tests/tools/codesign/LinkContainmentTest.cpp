// Which links of a bundle lead out of it, resolved the way the kernel would resolve them
// inside a bundle that holds exactly these entries.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tools/selenar-codesign/SealCheck.h"

namespace selenar::codesign {
namespace {

Entry folder(std::string path) { return {std::move(path), EntryKind::directory, 0755, "", ""}; }
// A link's mode is 0 here, and its target is kept as written, not resolved.
Entry link(std::string path, std::string target) {
  return {std::move(path), EntryKind::symlink, 0, "", std::move(target)};
}

struct Case {
  const char* name;
  std::vector<Entry> entries;
  // Compared in order, so the paths must stand in the order linksLeavingBundle returns them.
  std::vector<std::string> leaving;
};

void PrintTo(const Case& value, std::ostream* out) { *out << value.name; }

class Links : public ::testing::TestWithParam<Case> {};

TEST_P(Links, LeavingOnesAreFound) {
  EXPECT_THAT(linksLeavingBundle(GetParam().entries), ::testing::ElementsAreArray(GetParam().leaving));
}

// A target that does not exist, such as b in the first case, is fine as long as its path stays
// inside. Stepping out counts even when the path names a way back in. In ThroughALinkToTheRoot,
// a/up is the root itself, so up/../x steps above it, though the text a/up/../x looks like a/x.
// Links in a loop never arrive anywhere and count as leaving.
INSTANTIATE_TEST_SUITE_P(
    SealCheck, Links,
    ::testing::Values(
        Case{"Sibling", {folder("a"), link("a/l", "../b")}, {}},
        Case{"DotsThatStayInside", {folder("d"), link("d/l", "./../d/./f")}, {}},
        Case{"ToTheRootItself", {folder("a"), link("a/l", "..")}, {}},
        Case{"Absolute", {link("l", "/etc/passwd")}, {"l"}}, Case{"AboveTheRoot", {link("l", "../x")}, {"l"}},
        Case{"AboveTheRootFromAFolder", {folder("a"), link("a/l", "../../x")}, {"a/l"}},
        Case{"ClimbsOutAndBackIn", {folder("a"), link("a/l", "../../bundle/a")}, {"a/l"}},
        Case{"ThroughALinkToTheRoot", {folder("a"), link("a/up", ".."), link("a/out", "up/../x")}, {"a/out"}},
        Case{"ThroughAnAbsoluteLink", {link("abs", "/tmp"), link("b", "abs/x")}, {"abs", "b"}},
        // "deep/../../x" would climb out if read as text; through the link it ends at the root's x.
        Case{"ThroughALinkIntoAFolderStaysInside",
             {folder("a"), folder("a/b"), link("deep", "a/b"), link("l", "deep/../../x")},
             {}},
        Case{"Loop", {link("l1", "l2"), link("l2", "l1")}, {"l1", "l2"}}, Case{"SelfLoop", {link("l", "l/x")}, {"l"}}),
    [](const auto& info) { return std::string(info.param.name); });

// B.app is left out because it lies within A.app, and notes.apple because .app is not the end of
// its name.
TEST(SealCheck, NestedBundlesAreTheOutermostAppFolders) {
  const std::vector<Entry> entries{folder("Contents"),
                                   folder("Contents/Helpers"),
                                   folder("Contents/Helpers/A.app"),
                                   folder("Contents/Helpers/A.app/Contents/B.app"),
                                   folder("Contents/Helpers/C.app"),
                                   folder("Contents/Helpers/notes.apple")};
  EXPECT_THAT(nestedBundles(entries), ::testing::ElementsAre("Contents/Helpers/A.app", "Contents/Helpers/C.app"));
}

}  // namespace
}  // namespace selenar::codesign
