// The real alert dialog on the offscreen platform: text from outside is never rich text.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/dialogs/DialogAlerts.h"
#include "platform/ports/Alerts.h"
#include "tests/support/doubles/RecordingApplication.h"

namespace selenar {
namespace {

struct ShownLabel {
  QString text;
  Qt::TextFormat format;
};

// Shows `alert`, reads the dialog's labels while it is up, and closes it.
std::vector<ShownLabel> labelsOf(const Alert& alert) {
  testing::RecordingApplication application;
  DialogAlerts alerts(application);
  std::vector<ShownLabel> labels;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    poll.stop();
    for (const QLabel* label : box->findChildren<QLabel*>()) {
      if (!label->text().isEmpty()) labels.push_back({label->text(), label->textFormat()});
    }
    box->done(0);
  });
  poll.start(5);
  alerts.ask(alert);
  return labels;
}

TEST(DialogAlerts, ShowsMarkupInTitleAndBodyLiterally) {
  Alert alert;
  alert.message = "Selenar <h1 style='color:red'>SECURITY ALERT</h1> is available";
  alert.informative = "<a href='https://evil.example'>Click</a><img src='file:///etc/hostname'>";
  alert.buttons = {"Install and Relaunch", "Later"};

  const auto labels = labelsOf(alert);

  std::vector<QString> texts;
  for (const auto& label : labels) {
    EXPECT_EQ(label.format, Qt::PlainText) << label.text.toStdString();
    texts.push_back(label.text);
  }
  EXPECT_NE(std::find(texts.begin(), texts.end(), QString::fromStdString(alert.message)), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), QString::fromStdString(alert.informative)), texts.end());
}

}  // namespace
}  // namespace selenar
