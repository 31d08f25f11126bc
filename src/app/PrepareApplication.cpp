#include "app/PrepareApplication.h"

#include <QApplication>
#include <QPixmap>
#include <QStyleFactory>
#include <string>
#include <vector>

#include "art/Art.h"
#include "ui/LogCategories.h"
#include "ui/PictureFiles.h"

namespace {
// The icon at `size` from the first of the folders of hicolor icons that
// holds it at that size, or null.
QImage IconFile(const std::vector<std::string>& themes, int size) {
  const std::string name = std::to_string(size) + "x" + std::to_string(size) + "/apps/org.tollivar.Tollivar.png";
  for (const std::string& theme : themes) {
    QImage icon = ReadPictureFile(theme + "/" + name, 1);
    if (icon.size() == QSize(size, size)) return icon;
  }
  return {};
}
}  // namespace

void PrepareApplication(const std::string& programFolder) {
  QApplication::setOrganizationName("Tollivar");
  QApplication::setApplicationName("Tollivar");
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  // The desktop matches the windows to the menu entry and its icon.
  QGuiApplication::setDesktopFileName("org.tollivar.Tollivar");
  QApplication::setWindowIcon(GameIcon(programFolder));
  // The program ends through Exit; closing the main window leaves the front screen.
  QApplication::setQuitOnLastWindowClosed(false);
}

QIcon GameIcon(const std::string& programFolder) {
  // A portable copy has the icon files beside it; an installed one in the
  // desktop's theme beside its share/tollivar.
  std::vector<std::string> themes;
  if (!programFolder.empty()) themes = {programFolder + "/icons/hicolor", programFolder + "/../icons/hicolor"};
  QIcon icon;
  bool drawn = false;
  for (int size : kWindowIconSizes) {
    QImage picture = IconFile(themes, size);
    if (picture.isNull()) {
      picture = DrawIcon(size);
      drawn = true;
    }
    icon.addPixmap(QPixmap::fromImage(picture));
  }
  if (drawn && !themes.empty())
    qCInfo(lcPictures).noquote() << "icon files missing or unreadable, the built-in icon is drawn:"
                                 << QString::fromUtf8(themes.front().c_str());
  return icon;
}
