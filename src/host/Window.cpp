/*
 * Opens an SDL window with an OpenGL ES 3 context and reports its size both in pixels and in mouse
 * units. The order of the members matters: the video subsystem and its hints come first, then the
 * window, then the context, and destruction runs the other way, so SDL quits last. The context's
 * attributes are requested before the window is created, since SDL chooses the window's pixel
 * format by them.
 */
#include "host/Window.h"

#include "host/Raster.h"

#include <SDL.h>

#include <algorithm>

namespace host {

namespace {

// In steps that keep the stage's shape exactly, leaving room for the title bar.
glm::ivec2 sizeForDesktop()
{
    constexpr glm::ivec2 kStep{engine::kStageWidth / 40, engine::kStageHeight / 40};
    constexpr double kShareOfDesktop = 0.92;
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return {engine::kStageWidth, engine::kStageHeight};
    // The smaller count decides, so that both sides fit. If 50 steps fit across and 38 down, the
    // window is 38 steps each way, which is 38/40 of the stage.
    const auto steps = std::min(desktop.w / kStep.x, static_cast<int>(desktop.h * kShareOfDesktop) / kStep.y);
    return kStep * std::max(steps, 1);
}

void askForContext()
{
    constexpr int kBits = 8;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto size : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(size, kBits);
}

void setIcon(SDL_Window* window, const engine::Image& icon)
{
    // X11 drops an icon that does not fit one request.
    constexpr int kMaxSide = 128;
    const auto pixels = icon.pixels();
    const auto small = reduced(pixels, std::min(pixels.width, kMaxSide), std::min(pixels.height, kMaxSide));
    // The surface is a temporary that lasts until the call returns, which is enough because SDL
    // keeps a copy of the icon.
    SDL_SetWindowIcon(window, surfaceOf(small).get());
}

}  // namespace

Window::Video::Video()
{
    // Left to itself SDL would fall back on a driver that shows nothing.
    if (SDL_GetPlatform() == std::string_view{"Linux"})
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // With either of these two left on, SDL would report one touch or click a second time as the
    // other kind, and Touches would handle both.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also arrives as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error{std::string{"there is no display to open a window on: "} + SDL_GetError()};
    // SDL may turn text input on when video starts, and then keys could go to an input method
    // first.
    SDL_StopTextInput();
}

Window::Video::~Video()
{
    SDL_Quit();
}

Window::Window(const std::string& title, const engine::Picture& icon)
{
    askForContext();
    const auto size = sizeForDesktop();
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    // A failed window leaves the context empty too, so the one check below covers both, and SDL's
    // error tells which it was.
    if (window_)
        context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_)
        throw std::runtime_error{std::string{"cannot open a window with OpenGL ES 3: "} + SDL_GetError()};
    // This acts on the current context, which creating it has just made current.
    SDL_GL_SetSwapInterval(1);
    SDL_SetWindowMinimumSize(window_.get(), engine::kStageWidth / 4, engine::kStageHeight / 4);
    if (icon)
        setIcon(window_.get(), *icon);
}

Screen Window::screen() const
{
    // On a dense display this may be 2000 across where SDL_GetWindowSize tells 1000.
    glm::ivec2 pixels{};
    SDL_GL_GetDrawableSize(window_.get(), &pixels.x, &pixels.y);
    return {pixels.x, pixels.y};
}

engine::Point Window::size() const
{
    glm::ivec2 size{};
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return size;
}

}  // namespace host
