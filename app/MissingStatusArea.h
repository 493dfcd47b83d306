#pragma once

#include <chrono>
#include <functional>
#include <string_view>

#include "platform/session/DesktopNotifications.h"

namespace selenar {

class StatusItem;
class Timers;

// Stock GNOME Shell has no status area: without its AppIndicator extension nothing shows
// Selenar's Moon, and a user who has just started Selenar would see nothing happen at all. So a
// user's start on GNOME waits this long for a tray, and tells the user what to turn on when
// none has come. A start at login stays quiet: the user did not just ask for Selenar, and would
// hear it at every login.
inline constexpr std::chrono::seconds statusAreaWait{10};

// Whether XDG_CURRENT_DESKTOP's colon-separated list names GNOME (any case): GNOME Shell itself,
// its Classic mode and distributions' variants ("ubuntu:GNOME") alike.
bool namesGnome(std::string_view xdgCurrentDesktop);

// The notification that says how GNOME Shell comes to show the Moon, in the user's language,
// with `icon`.
DesktopNotification missingStatusAreaNotice(const QString& icon);

// Calls `tell` once, statusAreaWait after now, unless `item` is in a tray by then or one
// appeared in between. Nothing happens once the item is gone.
void tellWhenNoStatusAreaComes(StatusItem& item, Timers& timers, std::function<void()> tell);

}  // namespace selenar
