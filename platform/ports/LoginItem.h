#pragma once

#include <filesystem>
#include <optional>

namespace selenar {

enum class LoginItemStatus { notRegistered = 0, enabled = 1, requiresApproval = 2, notFound = 3 };

// Launch at Login. registerItem, unregisterItem and keepCurrent throw SystemError when the
// request fails.
class LoginItem {
 public:
  virtual ~LoginItem() = default;
  virtual LoginItemStatus status() const = 0;
  virtual void registerItem() = 0;
  virtual void unregisterItem() = 0;
  // Brings an enabled registration that an older version wrote up to this version's form;
  // anything else stays as it is.
  virtual void keepCurrent() = 0;
};

}  // namespace selenar
