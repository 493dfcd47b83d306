// verify: the strict check through the real tool, and the reading of the signing details
// through a stand-in tool that says exactly what a test wants it to say.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "platform/ports/SystemError.h"
#include "platform/process/SpawnProcesses.h"
#include "tests/support/BundleKit.h"
#include "update/SignatureCheck.h"
#include "update/UpdateError.h"

namespace selenar {
namespace {

namespace fs = std::filesystem;
using namespace selenar::testing;

// Stateless: the real child processes.
SpawnProcesses processes;

const std::string kInvalid = "The update's code signature is invalid.";
const std::string kOtherTeam = "The update was not signed by Quarrytide.";

// The message verify threw, or "" when it accepted the bundle.
std::string verdict(const fs::path& bundle, const fs::path& tool) {
  try {
    verify(processes, bundle, tool, expectedTeam());
    return "";
  } catch (const UpdateError& error) {
    return error.message;
  }
}

class SignatureCheck : public ::testing::Test {
 protected:
  ScratchFolder scratch;
  fs::path bundle = makeBundle(scratch.path());
};

TEST_F(SignatureCheck, AcceptsABundleSignedByTheExpectedTeam) {
  sign(bundle, testKey(expectedTeam()), expectedTeam());
  EXPECT_EQ(verdict(bundle, testCodesignTool()), "");
}

TEST_F(SignatureCheck, RefusesABrokenSignature) {
  sign(bundle, testKey(expectedTeam()), expectedTeam());
  writeFile(bundle / "Contents/Resources/added.txt", "x");
  EXPECT_EQ(verdict(bundle, testCodesignTool()), kInvalid);
}

TEST_F(SignatureCheck, RefusesAnotherTrustedTeam) {
  sign(bundle, testKey(otherTeam()), otherTeam());
  EXPECT_EQ(verdict(bundle, testCodesignTool()), kOtherTeam);
}

// The identifier is the signer's choice and is shown in the details, so another team can make
// the details hold "TeamIdentifier=<expected team>" - only not as a line of its own.
TEST_F(SignatureCheck, RefusesAnotherTeamWhoseIdentifierHoldsTheMarker) {
  sign(bundle, testKey(otherTeam()), otherTeam(), "TeamIdentifier=" + expectedTeam());
  const auto details = runCodesign(testCodesignTool(), {"-dv", bundle.string()}).error;
  ASSERT_THAT(details, ::testing::HasSubstr("TeamIdentifier=" + expectedTeam()));
  EXPECT_EQ(verdict(bundle, testCodesignTool()), kOtherTeam);
}

TEST_F(SignatureCheck, MissingToolGivesTheSystemsReason) {
  EXPECT_THROW(
      {
        try {
          verify(processes, bundle, scratch / "no-such-tool", expectedTeam());
        } catch (const SystemError& error) {
          EXPECT_EQ(std::string(error.what()), "No such file or directory: " + (scratch / "no-such-tool").string());
          throw;
        }
      },
      SystemError);
}

// A stand-in for the signature tool: --verify ends with `verifyStatus`; -dv writes the bytes of
// a file to standard error and ends with `detailsStatus`. Every call is logged.
struct StandInTool {
  fs::path tool, details, log;

  StandInTool(const ScratchFolder& scratch, int verifyStatus, const std::string& detailsText, int detailsStatus = 0)
      : tool(scratch / "codesign"), details(scratch / "details"), log(scratch / "calls") {
    writeFile(details, detailsText);
    // clang-format off
    writeFile(tool,
              "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + log.string() + "'\n"
              "case \"$1\" in\n"
              "  --verify) exit " + std::to_string(verifyStatus) + " ;;\n"
              "  -dv) cat '" + details.string() + "' >&2; exit " + std::to_string(detailsStatus) + " ;;\n"
              "esac\nexit 64\n",
              fs::perms::owner_all);
    // clang-format on
  }
};

TEST_F(SignatureCheck, BrokenSignatureIsRefusedBeforeTheDetailsAreRead) {
  const StandInTool tool(scratch, 1, "TeamIdentifier=" + expectedTeam() + "\n");
  EXPECT_EQ(verdict(bundle, tool.tool), kInvalid);
  EXPECT_EQ(readFile(tool.log), "--verify\n");
}

struct Details {
  const char* name;
  std::string text;
  bool accepted;
  int status = 0;
};

void PrintTo(const Details& value, std::ostream* out) { *out << value.name; }

class SigningDetails : public SignatureCheck, public ::testing::WithParamInterface<Details> {};

TEST_P(SigningDetails, AcceptOnlyTheMarkerAsAWholeLine) {
  const StandInTool tool(scratch, 0, GetParam().text, GetParam().status);
  EXPECT_EQ(verdict(bundle, tool.tool), GetParam().accepted ? "" : kOtherTeam);
  EXPECT_EQ(readFile(tool.log), "--verify\n-dv\n");
}

const std::string kMarker = "TeamIdentifier=" SELENAR_TEAM_IDENTIFIER;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    SignatureCheck, SigningDetails,
    ::testing::Values(
        Details{"AmongOtherLines", "Identifier=org.selenar.Selenar\n" + kMarker + "\nFormat=bundle\n", true},
        Details{"OnTheLastLineWithoutABreak", "Identifier=org.selenar.Selenar\n" + kMarker, true},
        Details{"WhateverTheExitStatus", kMarker + "\n", true, 1},
        Details{"InTheMiddleOfALine", "Identifier=" + kMarker + "\n", false},
        Details{"AtTheStartOfALongerLine", kMarker + "X\n", false},
        Details{"WithACarriageReturn", kMarker + "\r\n", false},
        Details{"NotSet", "TeamIdentifier=not set\n", false},
        Details{"Empty", "", false},
        Details{"NotUtf8", "Identifier=\xff\xfe\n" + kMarker + "\n", false}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
}  // namespace selenar
