#include "app/commands/KeyboardPlay.h"

#include "app/commands/CommandTable.h"
#include "game/Controller.h"

#include <QAction>
#include <QWidget>

KeyboardPlay::KeyboardPlay(Controller &controller, QObject *parent) : QObject(parent)
{
    controller.setActiveRowHint(CommandTable::commitHint());
    for (const CommandTable::Command &command : CommandTable::commands()) {
        const bool inMenu = command.menu != CommandTable::Menu::None;
        if (inMenu && command.playKeys.isEmpty())
            continue;
        auto *action = new QAction(this);
        action->setShortcuts(inMenu ? command.playKeys : command.keys);
        // Window-wide on each attached window: the keys work in the board and
        // the palette, but not in the help window or any other.
        action->setShortcutContext(Qt::WindowShortcut);
        m_actions.append(action);
        if (inMenu) {
            // One press, one command: a key held down after it scored a row, or
            // after it closed an alert, scores nothing more.
            action->setAutoRepeat(false);
            const int tag = command.tag;
            connect(action, &QAction::triggered, &controller, [&controller, tag] {
                if (tag == Controller::CommitTag && controller.validateMenuItem(tag))
                    controller.commit();
            });
        } else if (command.action == CommandTable::Action::PlaceColor) {
            const std::int32_t code = command.colorCode;
            connect(action, &QAction::triggered, &controller,
                    [&controller, code] { controller.placeColor(code); });
        } else if (command.action == CommandTable::Action::EmptyLastPeg) {
            connect(action, &QAction::triggered, &controller, &Controller::emptyLastPeg);
        }
    }
}

void KeyboardPlay::attachTo(QWidget *window)
{
    window->addActions(m_actions);
}
