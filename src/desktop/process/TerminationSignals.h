#pragma once

#include <QObject>
#include <array>
#include <csignal>

class QSocketNotifier;

// SIGTERM, SIGINT and SIGHUP (a logout) end the program at every moment.
// While the event loop runs they come as a Qt signal, so that the program ends
// the normal way instead of dying with its frames unsaved: the handler only
// writes the signal's number to a pipe (async-signal-safe), and the event loop
// reads it and emits received(). At any other moment (while the start blocks,
// or after the loop returned) no loop would read the pipe, so the signal ends
// the process at once, by its default action.
// One instance at a time; the handlers it replaced come back when it goes.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    static constexpr std::array<int, 3> kSignals = {SIGTERM, SIGINT, SIGHUP};

    enum class Delivery {
        // The signal ends the process at once: the default from construction.
        EndAtOnce,
        // The signal comes as received(): only while an event loop runs.
        ThroughEventLoop,
    };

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
    void readPending();

    int m_readEnd = -1;
    int m_writeEnd = -1;
    bool m_installed = false;
    QSocketNotifier *m_notifier = nullptr;
    std::array<struct sigaction, kSignals.size()> m_previous{};
};
