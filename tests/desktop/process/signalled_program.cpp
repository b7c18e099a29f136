// A program that installs TerminationSignals and waits to be signalled at one
// moment of its life, named by its argument:
//   before-loop  the event loop has not run yet (a start that blocks)
//   in-loop      the event loop runs; a signal received ends it with status 0
//   after-loop   the event loop has returned
//   launching    delivery through the loop is asked for, and the loop starts
//                a moment after "ready" (the windows being built)
//   launch-hangs delivery through the loop is asked for, but no loop ever
//                runs (a start that blocks on a file)
// It prints "ready" once it waits there. A signal that is not delivered
// leaves it waiting for ever.

#include "desktop/process/TerminationSignals.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace
{

void sayReady()
{
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
}

[[noreturn]] void waitWithoutLoop()
{
    sayReady();
    for (;;)
        ::pause();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    TerminationSignals termination;
    if (!termination.isInstalled() || argc != 2)
        return 2;
    const char *moment = argv[1];
    if (std::strcmp(moment, "before-loop") == 0)
        waitWithoutLoop();

    termination.setDelivery(TerminationSignals::Delivery::ThroughEventLoop);
    QObject::connect(&termination, &TerminationSignals::received, [](int signalNumber) {
        std::printf("received %d\n", signalNumber);
        QCoreApplication::quit();
    });
    if (std::strcmp(moment, "in-loop") == 0) {
        QTimer::singleShot(0, &sayReady);
        return QCoreApplication::exec();
    }
    if (std::strcmp(moment, "launching") == 0) {
        sayReady();
        // Ends early when the signal comes, which then waits in the pipe.
        ::sleep(1);
        return QCoreApplication::exec();
    }
    if (std::strcmp(moment, "launch-hangs") == 0)
        waitWithoutLoop();
    if (std::strcmp(moment, "after-loop") == 0) {
        QTimer::singleShot(0, &QCoreApplication::quit);
        QCoreApplication::exec();
        termination.setDelivery(TerminationSignals::Delivery::EndAtOnce);
        waitWithoutLoop();
    }
    return 2;
}
