/*
 * Connects the window's Play, Enqueue and remote-button actions to the core player commands. Each
 * command builds a fresh PlayerContext from the program state, so it sees the current session,
 * view and settings.
 */
#include "gui/player_actions.h"

#include <QAction>

namespace tunarium::gui {

// The context holds references into state_ plus the options callback, so it is cheap to rebuild on
// every call and never goes stale.
player::PlayerContext PlayerActions::context() {
    return {state_.session, state_.ui, state_.view, state_.settings, state_.bridge, optionsClick_};
}

void PlayerActions::ActionPlayExecute() {
    auto c = context();
    player::ActionPlayExecute(c, state_.view.grid());
}

void PlayerActions::ActionEnqueueExecute() {
    auto c = context();
    player::ActionEnqueueExecute(c, state_.view.grid());
}

void PlayerActions::MenuTreePlayClick() {
    // Every grid row is selected first, because the grid command plays only the marked rows.
    // Reversing these two steps would play the old selection.
    state_.view.selectRows(views::SelectMode::All);
    ActionPlayExecute();
}

void PlayerActions::MenuTreeEnqueueClick() {
    state_.view.selectRows(views::SelectMode::All);
    ActionEnqueueExecute();
}

void PlayerActions::remoteButton(player::RemoteButton button) {
    auto c = context();
    player::RemoteButtonClick(c, button);
}

void PlayerActions::connectTo(QObject* receiver, const MainActions& a) {
    // The toolbar button and the grid popup item trigger the same command.
    for (QAction* play : {a.toolPlay, a.play})
        QObject::connect(play, &QAction::triggered, receiver, [this] { ActionPlayExecute(); });
    for (QAction* enqueue : {a.toolEnqueue, a.enqueue})
        QObject::connect(enqueue, &QAction::triggered, receiver,
                         [this] { ActionEnqueueExecute(); });
    QObject::connect(a.treePlay, &QAction::triggered, receiver, [this] { MenuTreePlayClick(); });
    QObject::connect(a.treeEnqueue, &QAction::triggered, receiver,
                     [this] { MenuTreeEnqueueClick(); });
    // ToolPlayRewClick, ToolPlayPlayClick, ToolPlayPauseClick, ToolPlayStopClick, ToolPlayFfwClick
    const player::RemoteButton buttons[] = {player::RemoteButton::Previous,
                                            player::RemoteButton::Play, player::RemoteButton::Pause,
                                            player::RemoteButton::Stop, player::RemoteButton::Next};
    // Buttons are paired by position, and the loop stops at the shorter list. Extra actions stay
    // unconnected, and so do buttons with no action. `button` is captured by value, so each lambda
    // keeps its own.
    for (std::size_t i = 0; i < a.remote.size() && i < std::size(buttons); ++i) {
        const player::RemoteButton button = buttons[i];
        QObject::connect(a.remote[i], &QAction::triggered, receiver,
                         [this, button] { remoteButton(button); });
    }
}

}  // namespace tunarium::gui
