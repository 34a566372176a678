/*
 * Answers the engine's questions about time, the device and its extensions with the standard
 * clocks and SDL. Failures to open a page are thrown, while an unknown extension is a null
 * pointer.
 */
#include "host/Machine.h"

#include "host/DesktopShare.h"
#include "host/Owned.h"

#include <SDL.h>

#include <iostream>

namespace host {

namespace chrono = std::chrono;

namespace {

// Takes the language of the first preferred locale, without its country, and English if SDL knows
// none.
std::string preferredLanguage()
{
    const Owned<SDL_Locale, SDL_free> locales{SDL_GetPreferredLocales()};
    return locales && locales->language ? locales->language : "en";
}

}  // namespace

// Wall time since 1970, which jumps when the system's clock is set.
std::int64_t SystemClock::now() const
{
    return chrono::duration_cast<chrono::milliseconds>(chrono::system_clock::now().time_since_epoch()).count();
}

// From the steady clock, which never runs backwards, with fractions of a millisecond.
double SystemClock::uptime() const
{
    return chrono::duration<double, std::milli>{chrono::steady_clock::now() - launchedAt_}.count();
}

// Language and screen size are read once, here.
SystemDevice::SystemDevice(const Screen& screen)
    : info_{SDL_GetPlatform(), SDL_GetPlatform(), preferredLanguage(), screen.width(), screen.height()}
{
}

void SystemDevice::keepAwake(bool awake)
{
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void SystemDevice::openBrowser(const std::string& url)
{
    // Addresses also come from web pages, and the system's opener would as soon run a local file as show a page.
    if (!engine::isWebAddress(url))
        throw std::runtime_error{"not a web address: " + url};
    if (SDL_OpenURL(url.c_str()) != 0)
        throw std::runtime_error{std::string{"cannot open the browser: "} + SDL_GetError()};
}

void SystemDevice::trace([[maybe_unused]] std::string_view text)
{
#ifndef NDEBUG
    std::clog << text << '\n';
#endif
}

// Each call for the known identifier makes a new object. SDL reports a clipboard success as 0,
// which the callback turns into true.
std::shared_ptr<engine::Extension> SystemExtensions::open(std::string_view identifier)
{
    if (identifier != DesktopShare::kIdentifier)
        return nullptr;
    return std::make_shared<DesktopShare>(folder_,
                                          [](const auto& text) { return SDL_SetClipboardText(text.c_str()) == 0; });
}

}  // namespace host
