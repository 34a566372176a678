/*
 * Draws in an OpenGL ES 3 context on Mesa's surfaceless EGL platform, using the host's renderer.
 * Both ways of drawing go through renderer(), which builds the state on first use and makes its
 * context current again at each call, so other contexts may be used in between. Encoding a PNG
 * touches none of this.
 */
#include "drive/OffscreenGraphics.h"

#include "host/Raster.h"
#include "host/Renderer.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace drive {

namespace {

// Open for the life of the process: closing it would unload the rasteriser with all that it has compiled.
EGLDisplay display()
{
    static auto* const opened = [] {
        auto* surfaceless = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
        eglInitialize(surfaceless, nullptr, nullptr);
        return surfaceless;
    }();
    return opened;
}

class Context {
public:
    Context()
    {
        constexpr std::array<EGLint, 3> kVersion3{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        context_ = eglCreateContext(display(), EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion3.data());
        // display() does not check its own calls: a display that did not open shows up here,
        // because no context can be made on it.
        if (context_ == EGL_NO_CONTEXT)
            throw std::runtime_error{"cannot draw: there is no OpenGL ES 3 without a display (is Mesa installed?)"};
        makeCurrent();
    }
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    ~Context()
    {
        eglMakeCurrent(display(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display(), context_);
    }

    void makeCurrent() const { eglMakeCurrent(display(), EGL_NO_SURFACE, EGL_NO_SURFACE, context_); }

private:
    EGLContext context_;
};

}  // namespace

// Members are destroyed in reverse order, so the canvas and the renderer go while the context
// still exists. The context must stay first.
struct OffscreenGraphics::State {
    Context context;
    host::Renderer renderer;
    std::optional<host::gl::Canvas> canvas;
    std::pair<int, int> canvasSize;
};

OffscreenGraphics::OffscreenGraphics() = default;

OffscreenGraphics::~OffscreenGraphics()
{
    // state_ is destroyed after this body, so its members go with their own context current.
    if (state_)
        state_->context.makeCurrent();
}

host::Renderer& OffscreenGraphics::renderer()
{
    if (!state_)
        state_ = std::make_unique<State>();
    state_->context.makeCurrent();
    return state_->renderer;
}

void OffscreenGraphics::present(const engine::DrawList& list, int width, int height)
{
    auto& current = renderer();
    // state_ exists by now, since renderer() has just run. The canvas is kept until another size
    // is asked for.
    if (const std::pair size{width, height}; !state_->canvas || state_->canvasSize != size) {
        state_->canvas.emplace(width, height);
        state_->canvasSize = size;
    }
    current.draw(list, {width, height}, state_->canvas->name());
    glFinish();
}

engine::Pixels OffscreenGraphics::render(const engine::DrawList& list, const engine::Rect& area, int width, int height)
{
    return renderer().render(list, area, width, height);
}

engine::Bytes OffscreenGraphics::encodePng(const engine::Pixels& pixels)
{
    return host::encodePng(pixels);
}

}  // namespace drive
