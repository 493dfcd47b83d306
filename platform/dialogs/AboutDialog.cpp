/*
 * Builds the About dialog from optional bundle details and shows it with the caller's credits. The
 * static helpers turn the bundle into a name, a version line and an icon, each with a fallback, so
 * a missing bundle still gives a full window. The first show creates the widgets; later ones reuse
 * them and replace only the credits.
 */
#include "platform/dialogs/AboutDialog.h"
#include "platform/ports/AboutPanel.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/icon/MoonIconImage.h"
#include "platform/ports/ApplicationControl.h"

namespace selenar {

namespace {

constexpr int iconSide = 64;
constexpr qreal creditsPointSize = 11.0;

}  // namespace

// The application is kept by reference and must outlive this object.
AboutDialog::AboutDialog(ApplicationControl& application, std::optional<BundleInfo> bundle)
    : application_(application), bundle_(std::move(bundle)) {}

// Defined here because destroying the unique_ptr needs the complete QDialog, which the header only
// forward-declares.
AboutDialog::~AboutDialog() = default;

QString AboutDialog::displayName(const std::optional<BundleInfo>& bundle) {
  if (bundle && bundle->name && !bundle->name->empty()) return QString::fromStdString(*bundle->name);
  return QStringLiteral("Selenar");
}

QString AboutDialog::versionText(const std::optional<BundleInfo>& bundle) {
  const std::string shortVersion = bundle && bundle->shortVersion ? *bundle->shortVersion : "0";
  QString text = QCoreApplication::translate("About", "Version %1").arg(QString::fromStdString(shortVersion));
  // The build number is added only when it says something new: with no short version and build 42
  // the text is "Version 0 (42)".
  if (bundle && bundle->version && !bundle->version->empty() && *bundle->version != shortVersion) {
    text += QStringLiteral(" (") + QString::fromStdString(*bundle->version) + QStringLiteral(")");
  }
  return text;
}

QIcon AboutDialog::icon(const std::optional<BundleInfo>& bundle) {
  if (bundle) {
    const auto resources = bundle->path / "Contents" / "Resources";
    // Order is preference: the PNG is tried only when the SVG is missing or renders to nothing.
    for (const char* name : {"Selenar.svg", "Selenar.png"}) {
      const QString file = QString::fromStdString((resources / name).string());
      if (QFile::exists(file)) {
        // Without Qt's SVG support an SVG icon exists but draws nothing.
        QIcon fromBundle(file);
        if (!fromBundle.pixmap(QSize(iconSide, iconSide)).isNull()) return fromBundle;
      }
    }
  }
  // Three quarters lit and waxing, in the colours for a light background, without the halo.
  return MoonIconImage::image(0.75, true, false, false);
}

void AboutDialog::show(const QString& credits) {
  application_.activate();
  if (!dialog_) {
    dialog_ = std::make_unique<QDialog>();
    //: Window title: %1 is the application's name.
    dialog_->setWindowTitle(QCoreApplication::translate("About", "About %1").arg(displayName(bundle_)));
    dialog_->setWindowIcon(icon(bundle_));

    auto* layout = new QVBoxLayout(dialog_.get());
    // Keeps the dialog at its size hint, so it follows credits of another length and the user
    // cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(32, 24, 32, 24);
    layout->setSpacing(8);

    // Labels are created without a parent; addWidget hands them to the dialog, which deletes them.
    auto* image = new QLabel;
    image->setObjectName(QStringLiteral("icon"));
    // At a device-pixel ratio of 2, the 64-unit icon is requested as 128 pixels and stays sharp.
    image->setPixmap(icon(bundle_).pixmap(QSize(iconSide, iconSide), dialog_->devicePixelRatioF()));
    image->setAlignment(Qt::AlignCenter);
    layout->addWidget(image);

    auto* name = new QLabel(displayName(bundle_));
    name->setObjectName(QStringLiteral("name"));
    // The application's font is the desktop's, once its look is applied.
    QFont nameFont = QGuiApplication::font();
    nameFont.setBold(true);
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.3);
    name->setFont(nameFont);
    name->setAlignment(Qt::AlignCenter);
    layout->addWidget(name);

    auto* version = new QLabel(versionText(bundle_));
    version->setObjectName(QStringLiteral("version"));
    version->setAlignment(Qt::AlignCenter);
    layout->addWidget(version);

    auto* creditsLabel = new QLabel;
    creditsLabel->setObjectName(QStringLiteral("credits"));
    // Markup in the credits is shown literally.
    creditsLabel->setTextFormat(Qt::PlainText);
    QFont creditsFont = QGuiApplication::font();
    creditsFont.setPointSizeF(creditsPointSize);
    creditsLabel->setFont(creditsFont);
    creditsLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(creditsLabel);
  }
  // Found by object name, which must match the one set at creation.
  dialog_->findChild<QLabel*>(QStringLiteral("credits"))->setText(credits);
  dialog_->show();
  dialog_->raise();
  dialog_->activateWindow();
}

}  // namespace selenar
