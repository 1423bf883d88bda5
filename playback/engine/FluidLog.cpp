// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/engine/FluidLog.h"

#include <fluidsynth.h>
#include <glib.h>

#include <mutex>

namespace zorvik {

namespace {

// Collects what FluidSynth and GLib report in one string per thread instead of letting it reach
// stderr. The handlers overwrite that string, so only the latest message survives. A caller clears
// it with CaptureFluidLog, makes its calls and then asks LastFluidError on the same thread.
thread_local std::string lastError;

void Remember(int, const char* message, void*)
{
    lastError = message ? message : "";
}

void Ignore(int, const char*, void*) {}

} // namespace

void CaptureFluidLog()
{
    static std::once_flag once;
    std::call_once(once, [] {
        fluid_set_log_function(FLUID_PANIC, Remember, nullptr);
        fluid_set_log_function(FLUID_ERR, Remember, nullptr);
        fluid_set_log_function(FLUID_WARN, Remember, nullptr);
        fluid_set_log_function(FLUID_INFO, Ignore, nullptr);
        fluid_set_log_function(FLUID_DBG, Ignore, nullptr);
    });
    // Stands outside the once block, so that each call clears the calling thread's string.
    lastError.clear();
}

std::string LastFluidError()
{
    return lastError;
}

namespace {

void RememberLibrary(const gchar*, GLogLevelFlags, const gchar* message, gpointer)
{
    lastError = message ? message : "";
}

} // namespace

void WithQuietLibraryLog(const std::function<void()>& body)
{
    // The previous handler's data is not given back; GLib's own default
    // handler, the usual one, has none.
    const GLogFunc previous = g_log_set_default_handler(RememberLibrary, nullptr);
    struct Restore {
        GLogFunc previous;
        // A destructor, so that a body that throws still gives the process-wide handler back.
        ~Restore() { g_log_set_default_handler(previous, nullptr); }
    } restore{previous};
    body();
}

} // namespace zorvik
