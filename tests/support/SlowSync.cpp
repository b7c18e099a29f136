/*
 * Puts fsync(), fdatasync(), syncfs() and sync() in front of the next library's, each looked up
 * once with dlsym(RTLD_NEXT). Each call goes through slowly(), which counts it, sleeps for the set
 * delay and then calls the real function. The counters are atomics shared across threads.
 */
#include "support/SlowSync.h"

#include <atomic>
#include <chrono>
#include <dlfcn.h>
#include <thread>
#include <unistd.h>

namespace
{

std::atomic<int> g_delayMs = 0;
std::atomic<long> g_count = 0;
// The number of threads inside a flush at this moment; syncing() reads it.
std::atomic<int> g_inside = 0;
std::atomic<long> g_done = 0;

template <typename Function> Function next(const char *name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

// Counts the flush and lets it take its time, around the C library's own.
template <typename Call> auto slowly(Call &&call)
{
    // Counted before the sleep, so syncCount() rises as a flush begins while syncsDone() rises
    // only once it returns.
    ++g_count;
    ++g_inside;
    if (const int delay = g_delayMs.load(); delay > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    const auto result = call();
    --g_inside;
    ++g_done;
    return result;
}

} // namespace

void slowsync::setSyncDelay(int milliseconds)
{
    g_delayMs = milliseconds;
}

long slowsync::syncCount()
{
    return g_count;
}

long slowsync::syncsDone()
{
    return g_done;
}

bool slowsync::syncing()
{
    return g_inside > 0;
}

extern "C" {

int fsync(int fd)
{
    // A function-local static, so the lookup runs once and its initialisation is thread-safe.
    static const auto real = next<int (*)(int)>("fsync");
    return slowly([fd] { return real(fd); });
}

int fdatasync(int fd)
{
    static const auto real = next<int (*)(int)>("fdatasync");
    return slowly([fd] { return real(fd); });
}

int syncfs(int fd)
{
    static const auto real = next<int (*)(int)>("syncfs");
    return slowly([fd] { return real(fd); });
}

void sync()
{
    static const auto real = next<void (*)()>("sync");
    slowly([] {
        real();
        return 0;
    });
}
}
