// The status item as the X11-tray helper reads it from the real StatusNotifierItem export, on a
// private bus with no watcher.
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "platform/xembedtray/StatusItemClient.h"
#include "tests/platform/xembedtray/ExportedItem.h"

namespace selenar::testing {
namespace {

// A square of one colour, ARGB in network byte order.
IconPixmap square(int side, QRgb colour) {
  IconPixmap pixmap{side, side, QByteArray()};
  for (int i = 0; i < side * side; ++i) {
    // Shifting from the top byte down gives alpha, red, green, blue on a host of either byte
    // order: qRgba(40, 50, 60, 128) is appended as 80 28 32 3c.
    for (int shift : {24, 16, 8, 0}) pixmap.argb.append(static_cast<char>((colour >> shift) & 0xff));
  }
  return pixmap;
}

class StatusItemClientTest : public ::testing::Test {
 protected:
  StatusItemClientTest() {
    // The order counts: the tests take the 44-pixel icon as the second of the list.
    exported.item->setIconPixmaps({square(22, qRgba(10, 20, 30, 255)), square(44, qRgba(40, 50, 60, 128))});
    exported.item->setToolTip("Waxing Gibbous", QString());
  }

  ExportedItem exported;
};

TEST_F(StatusItemClientTest, ReadsTheIconTooltipAndMenu) {
  ASSERT_TRUE(exported.item->isExported());
  StatusItemClient client(exported.bus.panel, exported.service());
  // The client's values arrive some time after it is made, so each test waits for them before it
  // compares anything.
  ASSERT_TRUE(waitUntil([&] { return !client.pixmaps().isEmpty(); }));
  EXPECT_EQ(client.pixmaps(), exported.item->iconPixmaps());
  const QImage large = imageOfIconPixmap(client.pixmaps().at(1));
  EXPECT_EQ(large.size(), QSize(44, 44));
  // The far corner is the last of 44 * 44 pixels, so it is right only if all 7744 bytes came
  // across in order.
  EXPECT_EQ(large.pixel(43, 43), qRgba(40, 50, 60, 128));
  EXPECT_EQ(client.toolTipTitle(), "Waxing Gibbous");
  EXPECT_EQ(client.menuPath(), ExportedItem::menuPath);
}

TEST_F(StatusItemClientTest, FollowsANewIconAndToolTip) {
  StatusItemClient client(exported.bus.panel, exported.service());
  // Both first values must be in before the spies are made; a late first reading would otherwise
  // be counted as a change below.
  ASSERT_TRUE(waitUntil([&] { return !client.pixmaps().isEmpty() && !client.toolTipTitle().isEmpty(); }));
  QSignalSpy icons(&client, &StatusItemClient::pixmapsChanged);
  QSignalSpy tips(&client, &StatusItemClient::toolTipChanged);
  const IconPixmaps next{square(22, qRgba(200, 200, 200, 255))};
  exported.item->setIconPixmaps(next);
  exported.item->setToolTip("Full Moon", QString());
  EXPECT_TRUE(waitUntil([&] { return client.pixmaps() == next && client.toolTipTitle() == "Full Moon"; }));
  EXPECT_EQ(icons.count(), 1);
  EXPECT_EQ(tips.count(), 1);
}

// The item's name leaves as its owner quits; here the name the export took for itself.
TEST_F(StatusItemClientTest, NoticesTheItemLeavingTheBus) {
  // The unique name would not do here: leave() drops the exports but keeps the connection open, so
  // that name stays on the bus.
  StatusItemClient client(exported.bus.panel, exported.item->serviceName());
  QSignalSpy gone(&client, &StatusItemClient::gone);
  ASSERT_TRUE(waitUntil([&] { return !client.pixmaps().isEmpty(); }));
  EXPECT_EQ(gone.count(), 0);
  exported.leave();
  EXPECT_TRUE(waitUntil([&] { return gone.count() == 1; }));
}

TEST_F(StatusItemClientTest, SaysWhenThereIsNoItemToRead) {
  exported.leave();
  // The connection still owns this name, but the item is no longer exported on it. The client has
  // to notice that from failed reads, not from a missing name.
  StatusItemClient client(exported.bus.panel, exported.service());
  QSignalSpy unreadable(&client, &StatusItemClient::unreadable);
  EXPECT_TRUE(waitUntil([&] { return unreadable.count() == 1; }));
  EXPECT_TRUE(client.pixmaps().isEmpty());
}

}  // namespace
}  // namespace selenar::testing
