#pragma once

#include <exception>
#include <string>

namespace selenar {

// A failure of the updater that the user must understand: message is a complete sentence,
// and it is the error's description (what()).
struct UpdateError : std::exception {
  explicit UpdateError(std::string message) : message(std::move(message)) {}
  const char* what() const noexcept override;

  std::string message;
};

// The install stopped because the application is quitting: nothing changed, and nothing is
// said about it.
struct InstallInterrupted : std::exception {
  const char* what() const noexcept override { return "The update was interrupted because Selenar is quitting."; }
};

}  // namespace selenar
