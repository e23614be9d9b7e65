/*
 * Connects each of the window's web-search and help actions to the matching core command. The web
 * searches get the grid and the shell opener, and "Help Contents" also gets the data folder and
 * the interaction handler. "About" runs the window's about dialog modally.
 */
#include "gui/help_actions.h"

#include "core/commands/web_commands.h"
#include "gui/dialogs/tabout.h"
#include "gui/tmain.h"

namespace tunarium::gui {

void connectHelpCommands(TMain& window) {
    const MainActions& a = window.actions();
    TMain* w = &window;
    // Each lambda captures the window pointer and uses the window as context object, so the
    // connection ends with the window. The grid and opener are fetched at trigger time.
    QObject::connect(a.webAmazon, &QAction::triggered, w, [w] {
        commands::ActionAlbumAtAmazonExecute(w->view().grid(), w->shellOpener());
    });
    QObject::connect(a.webInfo, &QAction::triggered, w,
                     [w] { commands::ActionAlbumInfoExecute(w->view().grid(), w->shellOpener()); });
    QObject::connect(a.webLyrics, &QAction::triggered, w, [w] {
        commands::ActionAlbumLyrichsExecute(w->view().grid(), w->shellOpener());
    });
    QObject::connect(a.helpContents, &QAction::triggered, w, [w] {
        commands::ActionHelpExecute(w->dataFolder(), w->shellOpener(), w->interaction());
    });
    QObject::connect(a.helpSite, &QAction::triggered, w,
                     [w] { commands::ActionHelpSiteExecute(w->shellOpener()); });
    QObject::connect(a.helpMail, &QAction::triggered, w,
                     [w] { commands::ActionHelpMailExecute(w->shellOpener()); });
    QObject::connect(a.helpAbout, &QAction::triggered, w, [w] { w->aboutForm()->exec(); });
}

}  // namespace tunarium::gui
