#pragma once

#include "engine/Picture.h"
#include "host/Owned.h"
#include "host/Screen.h"

#include <SDL_video.h>

namespace host {

// A resizable window of the stage's shape that fits the desktop, with a current OpenGL ES 3 context.
class Window {
public:
    // Throws without a display or without OpenGL ES 3. The icon may be none.
    Window(const std::string& title, const engine::Picture& icon);

    // Its present size in pixels, with the stage on it.
    Screen screen() const;
    // Its size in the units of mouse events, which on a dense display are not pixels.
    engine::Point size() const;
    void present() { SDL_GL_SwapWindow(window_.get()); }

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video video_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Owned<void, SDL_GL_DeleteContext> context_;
};

}  // namespace host
