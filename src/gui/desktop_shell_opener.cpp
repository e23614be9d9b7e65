/*
 * Hands a target to the desktop: text starting with a slash opens as a local file, other text as a
 * URL.
 */
#include "gui/desktop_shell_opener.h"

#include <QDesktopServices>
#include <QUrl>

namespace tunarium::gui {

void DesktopShellOpener::OpenWithShell(const std::string& target) {
    const QString text = QString::fromStdString(target);
    const QUrl url = text.startsWith(QLatin1Char('/')) ? QUrl::fromLocalFile(text) : QUrl(text);
    QDesktopServices::openUrl(url);
}

}  // namespace tunarium::gui
