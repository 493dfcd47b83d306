/*
 * These doubles keep their state in public members: a test sets them beforehand to script an
 * answer and reads them afterwards to check what happened. Requests are recorded before a hook
 * runs or an error is thrown, so the record also covers calls that failed. The appearance and the
 * status item can push a change too: they update their state first and then emit the signal
 * inherited from the base class.
 */
#pragma once

// Stand-ins for what the delegate reaches outside the process, where a test must decide the
// answer (the clock, the login item's status, the panel's appearance) or see what was asked.

#include <QIcon>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ports/AboutPanel.h"
#include "platform/tray/Appearance.h"
#include "platform/ports/ApplicationControl.h"
#include "tests/support/doubles/RecordingApplication.h"
#include "platform/ports/Clock.h"
#include "platform/ports/LoginItem.h"
#include "platform/tray/StatusItem.h"
#include "platform/ports/SystemError.h"
#include "update/Updater.h"

namespace selenar::testing {

class FixedClock final : public Clock {
 public:
  explicit FixedClock(Instant at) : at(at) {}
  Instant now() const override {
    // Counting in a const method is why `reads` is mutable. Time stands still unless the test
    // assigns `at`.
    ++reads;
    return at;
  }
  Instant at;
  mutable int reads = 0;
};

class FakeStatusItem final : public StatusItem {
 public:
  explicit FakeStatusItem(bool withButton) : button(withButton) {}
  bool isInTray() const override { return button; }
  // Takes ownership and destroys the previous menu, so a pointer a test kept into the old one is
  // no longer valid.
  void setMenu(std::unique_ptr<Menu> newMenu) override { menu = std::move(newMenu); }
  void setImage(const QIcon& newImage) override {
    image = newImage;
    ++imagesSet;
  }
  void setToolTip(const QString& newToolTip) override { toolTip = newToolTip; }

  // The state changes before the signal, so a slot called directly by it already gets true from
  // isInTray().
  void appear() {
    button = true;
    emit trayAppeared();
  }

  bool button;
  std::unique_ptr<Menu> menu;
  QIcon image;
  int imagesSet = 0;
  QString toolTip;
};

class FakeAppearance final : public Appearance {
 public:
  bool isDark() const override { return dark; }
  // Emits even when the value stays the same: switchTo(false) on a new object still signals.
  void switchTo(bool isDark) {
    dark = isDark;
    emit changed();
  }
  bool dark = false;
};

class ScriptedLoginItem final : public LoginItem {
 public:
  LoginItemStatus status() const override { return current; }
  void registerItem() override {
    requests.push_back("register");
    if (failure) throw SystemError(*failure);
    current = afterRegister;
  }
  void unregisterItem() override {
    requests.push_back("unregister");
    if (failure) throw SystemError(*failure);
    current = LoginItemStatus::notRegistered;
  }

  LoginItemStatus current = LoginItemStatus::notRegistered;
  // The status a successful registration leads to; set it to another value to script a
  // registration that does not end as enabled.
  LoginItemStatus afterRegister = LoginItemStatus::enabled;
  // Stays in force once set: each later request throws until the test resets it.
  std::optional<std::string> failure;
  std::vector<std::string> requests;
};

class RecordingAboutPanel final : public AboutPanel {
 public:
  void show(const QString& credits) override { shown.push_back(credits); }
  std::vector<QString> shown;
};

class RecordingUpdater final : public Updater {
 public:
  void start() override {
    // Counted first, so `onStart` sees a total that includes the current start.
    ++starts;
    if (onStart) onStart();
  }
  void check(bool interactive) override { checks.push_back(interactive); }
  int starts = 0;
  std::vector<bool> checks;
  std::function<void()> onStart;
};

}  // namespace selenar::testing
