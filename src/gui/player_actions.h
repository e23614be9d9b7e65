// The window's Play and Enqueue (toolbar, both popups, double click, Enter, Ctrl+E) and the
// five remote buttons, handed to the core's player commands.
#pragma once

#include <QObject>
#include <functional>

#include "core/player/play_commands.h"
#include "gui/main_menus.h"
#include "gui/program_state.h"

namespace tunarium::gui {

class PlayerActions {
public:
    // `optionsClick` opens the preferences dialog when the player's path is wrong.
    PlayerActions(ProgramState& state, std::function<void()> optionsClick)
        : state_(state), optionsClick_(std::move(optionsClick)) {}

    // Connects the actions' triggers to the commands below, with `receiver` as their context.
    void connectTo(QObject* receiver, const MainActions& actions);

    // The grid's marked rows.
    void ActionPlayExecute();
    void ActionEnqueueExecute();
    // The tree popup's: every grid row is marked first.
    void MenuTreePlayClick();
    void MenuTreeEnqueueClick();
    void remoteButton(player::RemoteButton button);

    // What the player commands work on, also for the playlists' Play and Enqueue.
    player::PlayerContext context();

private:
    ProgramState& state_;
    std::function<void()> optionsClick_;
};

}  // namespace tunarium::gui
