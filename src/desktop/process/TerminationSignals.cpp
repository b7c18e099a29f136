#include "desktop/process/TerminationSignals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace
{

// The pipe's write end for the handler; -1 while no instance is installed.
volatile std::sig_atomic_t handlerPipe = -1;
volatile std::sig_atomic_t throughEventLoop = 0;
// The signal written to the pipe and not read yet; 0 for none.
volatile std::sig_atomic_t waitingSignal = 0;

// Ends the process by `signalNumber`'s default action, from a handler: the
// signal is blocked while its handler runs, so it takes effect on return.
void endBy(int signalNumber)
{
    struct sigaction defaultAction = {};
    defaultAction.sa_handler = SIG_DFL;
    sigemptyset(&defaultAction.sa_mask);
    ::sigaction(signalNumber, &defaultAction, nullptr);
    ::raise(signalNumber);
}

} // namespace

TerminationSignals::TerminationSignals(QObject *parent) : QObject(parent)
{
    if (handlerPipe != -1)
        return;
    int ends[2];
    // Non-blocking both ways: a burst of signals can never block the handler,
    // and the reader stops when the pipe is empty.
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_readEnd = ends[0];
    m_writeEnd = ends[1];
    handlerPipe = m_writeEnd;

    m_notifier = new QSocketNotifier(m_readEnd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readPending);

    struct sigaction action = {};
    action.sa_handler = &TerminationSignals::handle;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls resume, so the rest of the program never sees
    // EINTR on account of these signals.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kSignals.size(); ++i)
        ::sigaction(kSignals[i], &action, &m_previous[i]);
    action.sa_handler = &TerminationSignals::graceOver;
    ::sigaction(SIGALRM, &action, &m_previousAlarm);
    m_installed = true;
}

TerminationSignals::~TerminationSignals()
{
    if (m_installed) {
        for (std::size_t i = 0; i < kSignals.size(); ++i)
            ::sigaction(kSignals[i], &m_previous[i], nullptr);
        ::alarm(0);
        ::sigaction(SIGALRM, &m_previousAlarm, nullptr);
        handlerPipe = -1;
        throughEventLoop = 0;
        waitingSignal = 0;
    }
    delete m_notifier;
    if (m_readEnd != -1)
        ::close(m_readEnd);
    if (m_writeEnd != -1)
        ::close(m_writeEnd);
}

void TerminationSignals::setDelivery(Delivery delivery)
{
    if (m_installed)
        throughEventLoop = delivery == Delivery::ThroughEventLoop ? 1 : 0;
}

void TerminationSignals::handle(int signalNumber)
{
    const int savedErrno = errno;
    const int fd = handlerPipe;
    if (fd != -1 && throughEventLoop) {
        const unsigned char number = static_cast<unsigned char>(signalNumber);
        // A full pipe already holds a wake-up; this delivery may be dropped.
        [[maybe_unused]] const ssize_t written = ::write(fd, &number, 1);
        if (!waitingSignal) {
            waitingSignal = signalNumber;
            ::alarm(kGraceSeconds);
        }
    } else {
        endBy(signalNumber);
    }
    errno = savedErrno;
}

void TerminationSignals::graceOver(int)
{
    // No event loop took the signal in time.
    if (waitingSignal)
        endBy(waitingSignal);
}

void TerminationSignals::readPending()
{
    ::alarm(0);
    waitingSignal = 0;
    unsigned char numbers[64];
    for (;;) {
        const ssize_t count = ::read(m_readEnd, numbers, sizeof numbers);
        if (count <= 0)
            return;
        for (ssize_t i = 0; i < count; ++i)
            emit received(numbers[i]);
    }
}
