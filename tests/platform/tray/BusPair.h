#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QString>
#include <QVariantList>

#include "tests/support/PrivateBus.h"
#include "tests/support/WaitUntil.h"

namespace selenar::testing {

// A private bus with two clients in this process: the one that exports, and a panel's that
// calls it. Calls are asynchronous, since the exporting side answers from this thread's event
// loop. The connections close when the pair goes; whatever was exported on them must have
// left them before (its owner is destroyed first).
class BusPair {
 public:
  BusPair()
      : exporting(QDBusConnection::connectToBus(QString::fromStdString(bus_.address()), exportingName)),
        panel(QDBusConnection::connectToBus(QString::fromStdString(bus_.address()), panelName)) {}
  ~BusPair() {
    QDBusConnection::disconnectFromBus(panelName);
    QDBusConnection::disconnectFromBus(exportingName);
  }

  // A call from the panel to the exporting side; an error message of its own on no answer.
  QDBusMessage call(const QString& path, const QString& interface, const QString& method, const QVariantList& arguments,
                    std::chrono::milliseconds deadline = std::chrono::seconds(5)) const {
    auto message = QDBusMessage::createMethodCall(exporting.baseService(), path, interface, method);
    message.setArguments(arguments);
    QDBusPendingCall pending = panel.asyncCall(message, static_cast<int>(deadline.count()));
    waitUntil([&] { return pending.isFinished(); }, deadline + std::chrono::seconds(1));
    return pending.isFinished() ? pending.reply() : QDBusMessage::createError("test.NoAnswer", "no answer");
  }

 private:
  static constexpr const char* exportingName = "tray-test-exporting";
  static constexpr const char* panelName = "tray-test-panel";
  PrivateBus bus_;

 public:
  QDBusConnection exporting;
  QDBusConnection panel;
};

}  // namespace selenar::testing
