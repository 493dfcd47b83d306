/*
 * Works out a look from plain desktop facts, without changing the application itself. looksDark()
 * takes the stated colour scheme and falls back to gtkThemeIsDark(); its answer picks the colour
 * table that desktopPalette() spreads over Qt's roles. fontFromDescription() takes a font
 * description apart from its right-hand end. appliesOwnLook() answers a separate question from two
 * strings: whether the look should be applied at all.
 */
#include "platform/look/DesktopLook.h"

#include <QColor>
#include <QStringList>

namespace selenar {

namespace {

constexpr unsigned prefersDark = 1;
constexpr unsigned prefersLight = 2;

// The tables below fill these by position, so a field added, removed or moved here needs the same
// change in both.
struct Colors {
  QColor window, windowText, base, alternateBase, text, button, buttonText, highlight, highlightedText, link,
      linkVisited, toolTipBase, toolTipText, placeholder, light, mid, dark, shadow, disabledText, disabledBase;
};

// GTK 3's Adwaita and Adwaita-dark.
const Colors adwaitaLight{"#f6f5f4", "#2e3436", "#ffffff", "#f6f5f4", "#000000", "#f6f5f4", "#2e3436",
                          "#3584e4", "#ffffff", "#1b6acb", "#15539e", "#2e3436", "#ffffff", "#929595",
                          "#ffffff", "#cdc7c2", "#b6b0aa", "#4d4d4d", "#929595", "#faf9f8"};
const Colors adwaitaDark{"#353535", "#eeeeec", "#2d2d2d", "#303030", "#ffffff", "#353535", "#eeeeec",
                         "#15539e", "#ffffff", "#62a0ea", "#3584e4", "#1c1c1c", "#ffffff", "#919190",
                         "#454545", "#1b1b1b", "#111111", "#000000", "#919190", "#323232"};

}  // namespace

bool gtkThemeIsDark(const QString& name) {
  // Split by hand: a regular expression would load PCRE into the status-area process for this
  // one question.
  const auto dark = [](QStringView part) {
    // A part must match as a whole: "Arc-Dark" is dark by its second part, while a name such as
    // "Darkly" is not.
    return part.compare(u"dark", Qt::CaseInsensitive) == 0 ||
           part.compare(u"highcontrastinverse", Qt::CaseInsensitive) == 0 ||
           part.compare(u"inverse", Qt::CaseInsensitive) == 0;
  };
  qsizetype start = 0;
  // Runs one past the last character, so the end of the name closes the final part as a separator
  // would: in "Adwaita:dark" the part starting at 8 is tested when at reaches 12.
  for (qsizetype at = 0; at <= name.size(); ++at) {
    if (at < name.size() && !QStringView(u"-_:. ").contains(name[at])) continue;
    if (at > start && dark(QStringView(name).sliced(start, at - start))) return true;
    start = at + 1;
  }
  return false;
}

// A stated preference beats the theme's name: scheme 2 with "Greybird-dark" is light. No answer, 0
// or an unknown number leaves the decision to the name.
bool looksDark(const DesktopFacts& facts) {
  if (facts.colorScheme == prefersDark) return true;
  if (facts.colorScheme == prefersLight) return false;
  return gtkThemeIsDark(facts.gtkTheme);
}

QPalette desktopPalette(bool dark) {
  const Colors& c = dark ? adwaitaDark : adwaitaLight;
  QPalette palette(c.button, c.window);
  // The disabled group is first filled like the others; the lines after the loop then replace its
  // text, base and button colours, so they must stay after it.
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Window, c.window);
    palette.setColor(group, QPalette::WindowText, c.windowText);
    palette.setColor(group, QPalette::Base, c.base);
    palette.setColor(group, QPalette::AlternateBase, c.alternateBase);
    palette.setColor(group, QPalette::Text, c.text);
    palette.setColor(group, QPalette::Button, c.button);
    palette.setColor(group, QPalette::ButtonText, c.buttonText);
    palette.setColor(group, QPalette::BrightText, dark ? c.text : QColor(Qt::white));
    palette.setColor(group, QPalette::Highlight, c.highlight);
    palette.setColor(group, QPalette::HighlightedText, c.highlightedText);
    palette.setColor(group, QPalette::Link, c.link);
    palette.setColor(group, QPalette::LinkVisited, c.linkVisited);
    palette.setColor(group, QPalette::ToolTipBase, c.toolTipBase);
    palette.setColor(group, QPalette::ToolTipText, c.toolTipText);
    palette.setColor(group, QPalette::PlaceholderText, c.placeholder);
    palette.setColor(group, QPalette::Light, c.light);
    palette.setColor(group, QPalette::Midlight, c.window.lighter(110));
    palette.setColor(group, QPalette::Mid, c.mid);
    palette.setColor(group, QPalette::Dark, c.dark);
    palette.setColor(group, QPalette::Shadow, c.shadow);
  }
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role, c.disabledText);
  }
  palette.setColor(QPalette::Disabled, QPalette::Base, c.disabledBase);
  palette.setColor(QPalette::Disabled, QPalette::Button, c.disabledBase);
  return palette;
}

std::optional<QFont> fontFromDescription(const QString& description) {
  QStringList words = description.simplified().split(u' ', Qt::SkipEmptyParts);
  if (words.isEmpty()) return std::nullopt;
  double size = 0;
  bool pixels = false;
  {
    // A copy, so that a last word that turns out to be no positive number stays whole in the
    // family name. A "px" found on such a word has no effect, since pixels is read only when there
    // is a size.
    QString last = words.last();
    if (last.endsWith(u"px")) {
      pixels = true;
      last.chop(2);
    }
    bool ok = false;
    const double value = last.toDouble(&ok);
    if (ok && value > 0) {
      size = value;
      words.removeLast();
    }
  }
  int weight = QFont::Normal;
  bool italic = false;
  // Style words come after the family; GTK knows these.
  static const QStringList styles{"bold",      "semi-bold",      "semibold", "demi-bold",   "ultra-bold",  "extra-bold",
                                  "heavy",     "black",          "light",    "ultra-light", "extra-light", "thin",
                                  "book",      "regular",        "normal",   "medium",      "italic",      "oblique",
                                  "condensed", "semi-condensed", "expanded", "small-caps"};
  // Takes style words from the right and stops at the first other word, or at the last one left,
  // so a family named "Black" survives. "Noto Sans Bold 10" has already lost its 10 here, gives up
  // Bold and stops at Sans. Words without a branch below, such as "condensed", are dropped without
  // effect.
  while (words.size() > 1 && styles.contains(words.last().toLower())) {
    const QString style = words.takeLast().toLower();
    if (style == u"italic" || style == u"oblique")
      italic = true;
    else if (style == u"bold" || style == u"ultra-bold" || style == u"extra-bold")
      weight = QFont::Bold;
    else if (style == u"semi-bold" || style == u"semibold" || style == u"demi-bold")
      weight = QFont::DemiBold;
    else if (style == u"heavy" || style == u"black")
      weight = QFont::Black;
    else if (style == u"light" || style == u"ultra-light" || style == u"extra-light" || style == u"thin")
      weight = QFont::Light;
    else if (style == u"medium")
      weight = QFont::Medium;
  }
  QString family = words.join(u' ');
  // A comma may close the family, as in "Cantarell, Bold 11".
  if (family.endsWith(u',')) family.chop(1);
  // Reached by a description that is only a size, such as "11".
  if (family.isEmpty()) return std::nullopt;
  QFont font(family);
  if (size > 0) {
    if (pixels)
      font.setPixelSize(static_cast<int>(size + 0.5));
    else
      font.setPointSizeF(size);
  }
  font.setWeight(static_cast<QFont::Weight>(weight));
  font.setItalic(italic);
  return font;
}

bool appliesOwnLook(std::string_view xdgCurrentDesktop, std::string_view chosenPlatformTheme) {
  if (!chosenPlatformTheme.empty()) return false;
  // A string_view need not end in a null character, so its length is passed along.
  const QStringList desktops = QString::fromUtf8(xdgCurrentDesktop.data(),
                                                 static_cast<qsizetype>(xdgCurrentDesktop.size()))
                                   .split(u':', Qt::SkipEmptyParts);
  for (const QString& desktop : desktops) {
    // Entries are compared whole, ignoring case: "ubuntu:GNOME" matches neither name and gives
    // true, as does an empty list.
    if (desktop.compare(u"KDE", Qt::CaseInsensitive) == 0 || desktop.compare(u"LXQt", Qt::CaseInsensitive) == 0) {
      return false;
    }
  }
  return true;
}

}  // namespace selenar
