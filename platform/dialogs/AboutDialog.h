#pragma once

#include <QIcon>
#include <QString>

#include <memory>
#include <optional>

#include "platform/ports/AboutPanel.h"
#include "platform/ports/ApplicationControl.h"
#include "platform/ports/BundleInfo.h"

class QDialog;

namespace selenar {

// A small dialog, made once and brought to the front on every show. The credits are set in
// the system font at 11 points.
class AboutDialog final : public AboutPanel {
 public:
  AboutDialog(ApplicationControl& application, std::optional<BundleInfo> bundle);
  ~AboutDialog() override;

  void show(const QString& credits) override;

  // The dialog once shown; nullptr before.
  QDialog* dialog() const { return dialog_.get(); }

  // What the dialog shows for a bundle: its name ("Selenar" without one), "Version 1.2 (42)" or
  // "Version 1.2" when the build number is the same or missing ("Version 0" without a bundle).
  static QString displayName(const std::optional<BundleInfo>& bundle);
  static QString versionText(const std::optional<BundleInfo>& bundle);
  // The bundle's icon from Contents/Resources, else the drawn Moon.
  static QIcon icon(const std::optional<BundleInfo>& bundle);

 private:
  ApplicationControl& application_;
  std::optional<BundleInfo> bundle_;
  std::unique_ptr<QDialog> dialog_;
};

}  // namespace selenar
