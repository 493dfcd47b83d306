/*
 * Keeps a login item purely in memory: registering and unregistering move a status field, unless a
 * failure text is set, which is thrown as a SystemError instead. A failure stays in force for
 * later calls until the test clears it.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ports/LoginItem.h"
#include "platform/ports/SystemError.h"

namespace selenar::testing {

// A login item whose status and failure the test sets; records each request.
class ScriptedLoginItem final : public LoginItem {
 public:
  LoginItemStatus status() const override { return current; }
  void registerItem() override {
    // Logged before the throw, so a refused request still shows in the list while the status stays
    // as it was.
    requests.push_back("register");
    if (failure) throw SystemError(*failure);
    current = afterRegister;
  }
  void keepCurrent() override {
    ++keepCurrentCalls;
    if (keepCurrentFailure) throw SystemError(*keepCurrentFailure);
  }
  void unregisterItem() override {
    requests.push_back("unregister");
    if (failure) throw SystemError(*failure);
    current = LoginItemStatus::notRegistered;
  }

  LoginItemStatus current = LoginItemStatus::notRegistered;
  LoginItemStatus afterRegister = LoginItemStatus::enabled;
  std::optional<std::string> failure;
  std::vector<std::string> requests;  // register and unregister
  int keepCurrentCalls = 0;
  std::optional<std::string> keepCurrentFailure;
};

}  // namespace selenar::testing
