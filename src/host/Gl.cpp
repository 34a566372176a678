/*
 * Builds shader programs and canvases to draw on, and throws when the driver refuses one. The
 * attach helpers work on what is handed to them or currently bound, so a canvas binds its
 * framebuffer before it attaches colour and stencil, and leaves it bound.
 */
#include "host/Gl.h"

#include <array>
#include <stdexcept>

namespace host::gl {

namespace {

void attachShader(GLuint program, GLenum kind, const std::string& source)
{
    const auto shader = glCreateShader(kind);
    const auto* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    // The result is not looked at here, because a shader that did not compile makes the link fail,
    // and that is checked.
    glCompileShader(shader);
    glAttachShader(program, shader);
    // While attached, the shader is only marked for deletion; it goes with the program.
    glDeleteShader(shader);
}

void attachColor(const Texture& texture, int width, int height)
{
    glBindTexture(GL_TEXTURE_2D, texture.name());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // Smooth sampling at a border then repeats the edge instead of mixing in the opposite side.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.name(), 0);
}

void attachStencil(const Renderbuffer& buffer, int width, int height)
{
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.name());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, buffer.name());
}

}  // namespace

Program::Program(const std::string& vertexShader, const std::string& fragmentShader)
{
    attachShader(name_, GL_VERTEX_SHADER, vertexShader);
    attachShader(name_, GL_FRAGMENT_SHADER, fragmentShader);
    glLinkProgram(name_);
    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE)
        return;
    std::array<char, 256> reason{};
    glGetProgramInfoLog(name_, reason.size(), nullptr, reason.data());
    // A constructor that throws gets no destructor call, so the program is deleted by hand. The
    // canvas below needs no such step, for its members are already complete and release
    // themselves.
    glDeleteProgram(name_);
    throw std::runtime_error{std::string{"OpenGL ES refuses a shader: "} + reason.data()};
}

Canvas::Canvas(int width, int height)
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.name());
    attachColor(color_, width, height);
    attachStencil(stencil_, width, height);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error{"cannot draw on " + std::to_string(width) + " by " + std::to_string(height) +
                                 " pixels"};
}

}  // namespace host::gl
