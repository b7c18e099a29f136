#pragma once

#include <QObject>
#include <array>
#include <csignal>

class QSocketNotifier;

// SIGTERM, SIGINT and SIGHUP (a logout) end the program at every moment.
// While the event loop runs they come as a Qt signal, so that the program ends
// the normal way instead of dying with its frames unsaved: the handler only
// writes the signal's number to a pipe (async-signal-safe), and the event loop
// reads it and emits received(). Should no loop read it within
// kGraceSeconds (the start blocked on a file, say), an alarm ends the process
// by the signal's default action. Before that delivery is asked for, and after
// it is withdrawn, the signal ends the process at once.
// One instance at a time; the handlers it replaced come back when it goes.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    static constexpr std::array<int, 3> kSignals = {SIGTERM, SIGINT, SIGHUP};

    enum class Delivery {
        // The signal ends the process at once: the default from construction.
        EndAtOnce,
        // The signal comes as received() from the next event loop, or ends
        // the process after kGraceSeconds when none reads it.
        ThroughEventLoop,
    };
    static constexpr unsigned kGraceSeconds = 2;

    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

    TerminationSignals(const TerminationSignals &) = delete;
    TerminationSignals &operator=(const TerminationSignals &) = delete;

    // Whether the handlers are in place; false when the pipe could not be made
    // or another instance holds them, and the signals keep their old effect.
    bool isInstalled() const { return m_installed; }

    void setDelivery(Delivery delivery);

signals:
    // `signalNumber` arrived; emitted from the event loop for each delivery.
    void received(int signalNumber);

private:
    static void handle(int signalNumber);
    static void graceOver(int);
    void readPending();

    int m_readEnd = -1;
    int m_writeEnd = -1;
    bool m_installed = false;
    QSocketNotifier *m_notifier = nullptr;
    std::array<struct sigaction, kSignals.size()> m_previous{};
    struct sigaction m_previousAlarm {
    };
};
