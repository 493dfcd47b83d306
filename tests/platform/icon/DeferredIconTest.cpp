// An icon handed over without being made: made on its first drawing, once, for every copy.
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include "platform/icon/DeferredIcon.h"

namespace selenar::testing {
namespace {

TEST(DeferredIcon, IsMadeOnlyWhenFirstDrawnAndThenOnce) {
  int made = 0;
  const QIcon icon = deferredIcon([&made] {
    ++made;
    QPixmap red(16, 16);
    red.fill(Qt::red);
    return QIcon(red);
  });
  const QIcon copy = icon;
  EXPECT_FALSE(icon.isNull());
  EXPECT_EQ(made, 0) << "handing the icon over makes nothing";

  const QImage drawn = copy.pixmap(QSize(16, 16)).toImage();
  ASSERT_FALSE(drawn.isNull());
  EXPECT_EQ(drawn.pixelColor(8, 8), QColor(Qt::red));
  EXPECT_FALSE(icon.availableSizes().isEmpty());
  EXPECT_EQ(icon.pixmap(QSize(16, 16)).toImage().pixelColor(8, 8), QColor(Qt::red));
  EXPECT_EQ(made, 1);
}

}  // namespace
}  // namespace selenar::testing
