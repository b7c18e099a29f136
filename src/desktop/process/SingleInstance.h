#pragma once

#include <QObject>
#include <QString>

class QSocketNotifier;

// One program per user, whatever the display. The first start holds a lock
// file and listens on a Unix socket beside it, both in the user's runtime
// directory: Qt's runtime location, $XDG_RUNTIME_DIR when it is the user's own
// 0700 directory, else $TMPDIR/runtime-<user>, made so when missing. A later
// start finds the lock held and tells the running program on which display it
// starts: on the same display the running program comes forward; on another
// the later start learns where the game runs.
//
// Nothing another user made is trusted. The directory must be this user's and
// 0700 (checked on the opened directory, not on its name), the lock is opened
// without following a link and must be a regular file of this user, and an
// answer counts only from a process of this user (the socket's peer
// credentials). When one of these fails the program runs without keeping
// others out, and says why in one line.
//
// The lock decides who runs; the socket only carries the request. The lock is
// the kernel's (flock on the lock file), held for as long as the process
// lives, so a lock left by a killed program is no lock at all, and the one
// holding it may remove a socket file left by a killed holder before
// listening. Taking it writes nothing: QLockFile would flush a file to the
// disk on every start. Neither needs a D-Bus session bus, and the socket is a
// plain one: Qt's network library, with the libraries it loads, would cost
// every start-up far more than the request is worth.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    enum class Claim {
        // This process is the one program: it holds the lock and listens.
        First,
        // Another program runs on this display and was asked to come forward.
        AnotherRuns,
        // Another program of this user runs on another display,
        // runningDisplay().
        RunsElsewhere,
        // No lock could be made (no runtime directory of this user's own, a
        // lock that is not this user's), or the holder does not answer: this
        // process runs, without keeping others out.
        Unguarded,
    };

    explicit SingleInstance(QObject *parent = nullptr);
    ~SingleInstance() override;

    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    // Settles the question above for the application's display; a later
    // start waits a few seconds at most for a program still starting to
    // answer. Says in one line on standard error when the game runs
    // elsewhere, and why when this process runs unguarded.
    Claim claim();

    // The display the running program is on, after RunsElsewhere.
    QString runningDisplay() const { return m_runningDisplay; }

    // The display the application's windows go to, in the form in which two
    // names of one display are equal. X11: "host:number" without the screen,
    // the local machine's displays as ":number" (":71", ":71.0", "unix:71"
    // and "unix:71.0" are ":71"). "localhost:71" stays apart: it is reached
    // over TCP, and under "ssh -X" it is another machine's screen. Wayland:
    // the socket's name (WAYLAND_DISPLAY, "wayland-0" when unset). Any other
    // platform: its name.
    static QString displayName(const QString &platform, const QString &x11Display,
                               const QString &waylandDisplay);

    // The user's runtime directory as Qt finds it, and the lock file in it;
    // empty when Qt finds none.
    static QString runtimeDirectory();
    static QString lockPath();

signals:
    // A later start on this display asked this program to bring its windows
    // forward.
    void activationRequested();

private:
    enum class Answer { None, SameDisplay, OtherDisplay, AnotherUser };
    Claim refuse(const QString &reason);
    Answer askRunningProgram(const QString &display);
    void listen();
    void acceptRequests();
    void answer(int connection, QSocketNotifier *notifier);

    int m_directory = -1;
    int m_lock = -1;
    int m_listening = -1;
    QString m_directoryPath;
    QString m_display;
    QString m_runningDisplay;
};
