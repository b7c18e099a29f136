#pragma once

// The program with every window a player can open, and every alert it can
// raise, for the tests that look at all of its texts at once.

#include "app/AppController.h"
#include "support/AlertRecorder.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <cstddef>

// The game launched with the info panel, the help, the preferences and
// (unless left out) the statistics open beside the board and the palette; the
// panels, which delete themselves on closing, are closed again when it goes.
class EveryWindowOpen
{
public:
    enum class Statistics { Shown, LeftOut };

    explicit EveryWindowOpen(AppController &controller, Statistics statistics = Statistics::Shown)
    {
        controller.applicationDidFinishLaunching();
        controller.orderFrontStandardInfoPanel();
        controller.orderFrontHelpPanel();
        controller.runPreferencesPanel();
        if (statistics == Statistics::Shown)
            controller.orderFrontStatisticsPanel();
    }
    ~EveryWindowOpen()
    {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->testAttribute(Qt::WA_DeleteOnClose))
                window->close();
    }
    EveryWindowOpen(const EveryWindowOpen &) = delete;
    EveryWindowOpen &operator=(const EveryWindowOpen &) = delete;
};

// Plays through the four alerts of the game: a row not full, a repeated
// colour without replacement, a lost game, a won game.
inline void raiseEveryAlert(AlertRecorder<AppController> &controller)
{
    controller.commit();
    controller.newGameNoRep();
    for (int code : {1, 1, 2, 3})
        QVERIFY(controller.placeColor(code));
    controller.commit();
    controller.newGameWithRep();
    controller.combo = {4, 5, 6, 5}; // the search misses it in eight rows
    while (!controller.done)
        controller.move();
    controller.newGameWithRep();
    controller.combo = {1, 2, 3, 4};
    for (int code : {1, 2, 3, 4})
        QVERIFY(controller.placeColor(code));
    controller.commit();
    QCOMPARE(controller.alerts.size(), std::size_t(4));
}
