#pragma once

// A disk whose every flush to the device takes time, as a network home or a
// dying disk has it: linking the hueriddle_slowsync library into a test or a
// benchmark puts its fsync(), fdatasync(), syncfs() and sync() in front of the
// C library's, for the program's code and Qt's alike. They take no extra time
// until setSyncDelay() says otherwise.

namespace slowsync
{

// Every flush from now on first sleeps `milliseconds` (0: none).
void setSyncDelay(int milliseconds);

// The number of flushes begun so far, and of those that came back, on any
// thread.
long syncCount();
long syncsDone();

// Whether a thread is inside a flush now.
bool syncing();

} // namespace slowsync
