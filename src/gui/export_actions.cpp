/*
 * Connects the five export menu items to the core's export commands and supplies what needs Qt:
 * the palette's caption colour, the locale's date and time text, and locale collation. Each
 * trigger builds a new ExportContext from the window, so palette and view state are read at that
 * moment.
 */
#include "gui/export_actions.h"

#include <QApplication>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

#include "core/commands/export_commands.h"
#include "gui/locale_collation.h"
#include "gui/tmain.h"

namespace tunarium::gui {
namespace {

using Command = commands::ExportEnd (*)(commands::ExportContext&);

// The context lives only for this call, and the command's ExportEnd result is not used.
void run(TMain& window, Command command) {
    commands::ExportContext context{window.session(),
                                    window.interaction(),
                                    window.view(),
                                    window.view().grid(),
                                    window.view().columns(),
                                    localeDateTimeText,
                                    captionBackgroundOf(QApplication::palette(&window)),
                                    localeCollation()};
    command(context);
}

}  // namespace

void connectExportCommands(TMain& window) {
    const MainActions& a = window.actions();
    // Each pair joins an action to a free function of the Command type, so adding an export is one
    // more row.
    const std::pair<QAction*, Command> commandOf[] = {
        {a.exportHtml, &commands::ActionExportToHtmlExecute},
        {a.exportCsv, &commands::ActionExportToCsvExecute},
        {a.exportText, &commands::ActionExportToTextExecute},
        {a.exportPlaylist, &commands::ActionExportToPlaylistExecute},
        {a.exportDiskInfo, &commands::ActionDiskInfoToFileExecute},
    };
    for (const auto& [action, command] : commandOf) {
        // The window is the connection's context object, so the connection is removed when the
        // window is destroyed and the captured reference is never used afterwards.
        QObject::connect(action, &QAction::triggered, &window,
                         [&window, command = command] { run(window, command); });
    }
}

std::string captionBackgroundOf(const QPalette& palette) {
    const QColor c = palette.color(QPalette::Active, QPalette::Mid);
    // Each channel becomes two zero-padded hex digits, upper-cased: red 160, green 160, blue 164
    // give "A0A0A4".
    return QStringLiteral("%1%2%3")
        .arg(c.red(), 2, 16, QLatin1Char('0'))
        .arg(c.green(), 2, 16, QLatin1Char('0'))
        .arg(c.blue(), 2, 16, QLatin1Char('0'))
        .toUpper()
        .toStdString();
}

std::string localeDateTimeText() {
    const QLocale locale;
    const QDateTime now = QDateTime::currentDateTime();
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    // Drops the time-zone field, any whole word of 't' letters with the whitespace before it:
    // "HH:mm:ss t" becomes "HH:mm:ss".
    timeFormat.remove(QRegularExpression(QStringLiteral("\\s*\\bt+\\b")));
    return (locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
            locale.toString(now.time(), timeFormat.trimmed()))
        .toStdString();
}

}  // namespace tunarium::gui
