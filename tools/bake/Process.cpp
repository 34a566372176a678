/*
 * Runs a program through GLib, collects both of its output streams and turns a failure into an
 * exception.
 */
#include "bake/Process.h"

#include <glib.h>

#include <stdexcept>

namespace bake {
namespace {

// Takes ownership of a GLib string and frees it; null becomes an empty string.
std::string take(gchar* text)
{
    std::string copy = text ? text : "";
    g_free(text);
    return copy;
}

}  // namespace

ProcessOutput runProcess(Words command)
{
    // The pointers lead into the words of command, which must stay unchanged until the call
    // returns. GLib finds the end of the list by the null.
    std::vector<gchar*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    gchar* out = nullptr;
    gchar* err = nullptr;
    gint status = 0;
    if (!g_spawn_sync(nullptr, arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &out, &err, &status,
                      nullptr))
        throw std::runtime_error{"cannot start " + command.front()};
    ProcessOutput output{take(out), take(err)};
    // This is a wait status, so it is nonzero after a failing exit code and after a signal alike.
    if (status != 0)
        throw std::runtime_error{command.front() + " failed: " + (output.err.empty() ? output.out : output.err)};
    return output;
}

}  // namespace bake
