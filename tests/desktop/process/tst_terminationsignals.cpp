/*
 * Tests TerminationSignals by raising signals at this process, and through a separate program for
 * the moments when no event loop can run. One instance at a time holds the signals. When asked to,
 * it emits received from the event loop, once per signal, in the order raised. When destroyed, it
 * gives back the handlers that were there before it. previousHandlersComeBack replaces handlers
 * itself, so it saves the originals and puts them back at its end.
 */
#include "desktop/process/TerminationSignals.h"
#include "support/FailOnWarnings.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <csignal>

namespace
{

// Written from a signal handler, so it is a volatile sig_atomic_t, the type a handler may store
// to.
volatile std::sig_atomic_t previousHandlerCalls = 0;

void countingHandler(int)
{
    // Spelled as an assignment, because ++ on a volatile is deprecated since C++20.
    previousHandlerCalls = previousHandlerCalls + 1;
}

} // namespace

class TestTerminationSignals : public FailOnWarnings
{
    Q_OBJECT

private slots:
    void endsTheProgramAtEveryMoment_data();
    void endsTheProgramAtEveryMoment();
    void deliveredThroughTheEventLoop_data();
    void deliveredThroughTheEventLoop();
    void burstOfSignals();
    void oneInstanceAtATime();
    void previousHandlersComeBack();
};

void TestTerminationSignals::endsTheProgramAtEveryMoment_data()
{
    QTest::addColumn<QString>("moment");
    QTest::addColumn<int>("signalNumber");
    const std::pair<const char *, int> signalsSent[] = {
        {"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"SIGHUP", SIGHUP}};
    // Fifteen rows, each moment with each of the three signals, named like "SIGTERM before-loop".
    for (const char *moment : {"before-loop", "launching", "launch-hangs", "in-loop", "after-loop"})
        for (const auto &[name, number] : signalsSent)
            QTest::addRow("%s %s", name, moment) << QString::fromLatin1(moment) << number;
}

// A program of its own (tests/desktop/process/signalled_program.cpp) waits at
// the moment named, and the signal ends it there: the way "Quit" does while
// the event loop runs or is about to, by the signal before and after it, and
// by the signal after a grace when the loop that should take it never runs.
void TestTerminationSignals::endsTheProgramAtEveryMoment()
{
    QFETCH(QString, moment);
    QFETCH(int, signalNumber);

    QProcess program;
    // The one argument names the moment at which the program waits.
    program.start(QStringLiteral(HUERIDDLE_SIGNALLED_PROGRAM), {moment});
    QVERIFY(program.waitForStarted(5000));
    // A read may bring only part of a line, so it waits until a whole one is there; if nothing
    // comes within five seconds, the program's stderr is shown.
    while (!program.canReadLine())
        QVERIFY2(program.waitForReadyRead(5000), qPrintable(program.readAllStandardError()));
    QCOMPARE(program.readLine(), QByteArray("ready\n"));
    // Sent only after "ready", so it lands at the moment named and not during start-up.
    QCOMPARE(::kill(pid_t(program.processId()), signalNumber), 0);
    const bool ended = program.waitForFinished(5000);
    // A program the signal failed to end is killed and reaped here, so it does not outlive the
    // failed check.
    if (!ended) {
        program.kill();
        program.waitForFinished(5000);
    }
    QVERIFY2(ended, "the signal did not end the program");
    // Only at these two moments does the connected handler run, printing the number and returning
    // 0. At the others the signal ends the process itself, which QProcess reports as a crash.
    if (moment == QLatin1String("in-loop") || moment == QLatin1String("launching")) {
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(program.readAllStandardOutput(),
                 QByteArray("received ") + QByteArray::number(signalNumber) + '\n');
    } else {
        QCOMPARE(program.exitStatus(), QProcess::CrashExit);
    }
}

void TestTerminationSignals::deliveredThroughTheEventLoop_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM (kill)") << SIGTERM;
    QTest::newRow("SIGINT (Ctrl+C in a terminal)") << SIGINT;
    QTest::newRow("SIGHUP (logout)") << SIGHUP;
}

void TestTerminationSignals::deliveredThroughTheEventLoop()
{
    QFETCH(int, signalNumber);

    TerminationSignals termination;
    QVERIFY(termination.isInstalled());
    termination.setDelivery(TerminationSignals::Delivery::ThroughEventLoop);
    QSignalSpy spy(&termination, &TerminationSignals::received);
    QCOMPARE(::raise(signalNumber), 0);
    // The process is still here, and nothing is emitted from the handler
    // itself: only the event loop delivers it.
    QCOMPARE(spy.count(), 0);
    // spy.wait runs the event loop, which is where the queued signal gets emitted.
    QVERIFY(spy.wait(5000));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), signalNumber);
}

void TestTerminationSignals::burstOfSignals()
{
    TerminationSignals termination;
    termination.setDelivery(TerminationSignals::Delivery::ThroughEventLoop);
    QSignalSpy spy(&termination, &TerminationSignals::received);
    // A hundred raises with no event loop between them, cycling through three signals: all must be
    // kept, none merged, and each emitted in the order raised.
    for (int i = 0; i < 100; ++i)
        QCOMPARE(::raise(TerminationSignals::kSignals[i % 3]), 0);
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 100, 5000);
    for (int i = 0; i < 100; ++i)
        QCOMPARE(spy.at(i).at(0).toInt(), TerminationSignals::kSignals[i % 3]);
}

void TestTerminationSignals::oneInstanceAtATime()
{
    TerminationSignals first;
    TerminationSignals second;
    QVERIFY(first.isInstalled());
    // The second instance finds the signals taken and stays uninstalled, so setting its delivery
    // changes nothing.
    QVERIFY(!second.isInstalled());
    first.setDelivery(TerminationSignals::Delivery::ThroughEventLoop);
    second.setDelivery(TerminationSignals::Delivery::ThroughEventLoop);
    QSignalSpy firstSpy(&first, &TerminationSignals::received);
    QSignalSpy secondSpy(&second, &TerminationSignals::received);
    QCOMPARE(::raise(SIGTERM), 0);
    QVERIFY(firstSpy.wait(5000));
    // Runs any events still pending, so a delivery to the second instance would show by now.
    QCoreApplication::processEvents();
    QCOMPARE(secondSpy.count(), 0);
}

void TestTerminationSignals::previousHandlersComeBack()
{
    // A counting handler goes on the three signals first, with the old ones saved, so the test can
    // see whether TerminationSignals also calls it and whether it comes back.
    struct sigaction counting = {};
    counting.sa_handler = &countingHandler;
    sigemptyset(&counting.sa_mask);
    struct sigaction original[3];
    for (int i = 0; i < 3; ++i)
        QCOMPARE(::sigaction(TerminationSignals::kSignals[i], &counting, &original[i]), 0);

    {
        TerminationSignals termination;
        termination.setDelivery(TerminationSignals::Delivery::ThroughEventLoop);
        QSignalSpy spy(&termination, &TerminationSignals::received);
        QCOMPARE(::raise(SIGHUP), 0);
        QVERIFY(spy.wait(5000));
        // While the instance holds SIGHUP, the handler from before is not called as well.
        QCOMPARE(int(previousHandlerCalls), 0);
    }
    // Gone: the handlers from before are back, and a later instance can take
    // the signals again.
    previousHandlerCalls = 0;
    for (int signalNumber : TerminationSignals::kSignals)
        QCOMPARE(::raise(signalNumber), 0);
    // One call for each signal shows that every earlier handler is back.
    QCOMPARE(int(previousHandlerCalls), 3);
    TerminationSignals again;
    QVERIFY(again.isInstalled());

    // The original handlers return last, so later tests don't inherit the counting one.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(::sigaction(TerminationSignals::kSignals[i], &original[i], nullptr), 0);
}

QTEST_GUILESS_MAIN(TestTerminationSignals)
#include "tst_terminationsignals.moc"
