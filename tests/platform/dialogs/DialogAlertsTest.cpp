// The real alert dialog on the offscreen platform: text from outside is never rich text.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QStyle>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

#include "platform/dialogs/DialogAlerts.h"
#include "platform/ports/Alerts.h"

namespace selenar {
namespace {

struct ShownLabel {
  QString text;
  Qt::TextFormat format;
};

// Shows `alert`, reads the dialog's labels while it is up, and closes it.
std::vector<ShownLabel> labelsOf(const Alert& alert) {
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
  askInMessageBox(alert);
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

// The real dialog, answered by the test as soon as it is open.
TEST(DialogAlertsTest, InformationalAlertsShowSelenarsIconOthersTheSystemsIcons) {
  QPixmap own(64, 64);
  own.fill(QColor(10, 200, 30));
  const QIcon previous = QApplication::windowIcon();
  QApplication::setWindowIcon(QIcon(own));
  struct Case {
    AlertStyle style;
    std::optional<QStyle::StandardPixmap> themeIcon;  // none: Selenar's own
  };
  for (const Case c :
       {Case{AlertStyle::informational, std::nullopt}, Case{AlertStyle::warning, QStyle::SP_MessageBoxWarning},
        Case{AlertStyle::critical, QStyle::SP_MessageBoxCritical}}) {
    QImage shownPixmap, expected;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      shownPixmap = box->iconPixmap().toImage();
      expected = c.themeIcon ? box->style()->standardIcon(*c.themeIcon, nullptr, box).pixmap(64, 64).toImage()
                             : own.toImage();
      box->buttons().front()->click();
    });
    answer.start(10);
    EXPECT_EQ(askInMessageBox(Alert{"Selenar is up to date", "Version 1.0 is the newest.", {}, c.style}),
              firstButtonIndex);
    ASSERT_FALSE(shownPixmap.isNull());
    // Asked for at Selenar's icon's size, whatever size the style draws message boxes' icons at.
    EXPECT_EQ(shownPixmap.convertToFormat(QImage::Format_ARGB32), expected.convertToFormat(QImage::Format_ARGB32));
  }
  QApplication::setWindowIcon(previous);
}

}  // namespace
}  // namespace selenar
