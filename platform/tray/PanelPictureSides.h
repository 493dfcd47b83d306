#pragma once

#include <QList>

#include <string_view>

namespace selenar {

// The sides, in pixels, of the pictures of the item sent to the panel: only those the panel of
// this desktop draws, since every picture is drawn, converted and sent at each change.
// What the panels were seen to pick from the pictures they get:
// - GNOME Shell's AppIndicator extension: the one of exactly 16 px times its scale, else the
//   next larger, scaled down. It is sent 16 and 32 px, so it is sharp at scale 1 and 2 even when
//   this process does not know the shell's scale.
// - Plasma: the smallest of at least 22 px, whatever its scale, stretched to 22 px times the
//   scale. It is sent one picture, 22 px times this process's scale, which Plasma sets for its
//   applications.
// - Others (xfce4-panel, waybar): the largest, scaled to their icon size (22 px at scale 1,
//   44 px at scale 2). They are sent one of 44 px, or 22 px times this process's scale when that
//   is larger.
QList<int> panelPictureSides(std::string_view xdgCurrentDesktop, double devicePixelRatio);

}  // namespace selenar
