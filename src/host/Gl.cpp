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
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

void attachStorage(const Renderbuffer& buffer, GLenum attachment, GLenum format, int width, int height)
{
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.name());
    glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.name());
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
    glDeleteProgram(name_);
    throw std::runtime_error{std::string{"OpenGL ES refuses a shader: "} + reason.data()};
}

Canvas::Canvas(int width, int height)
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.name());
    attachStorage(color_, GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height);
    attachStorage(stencil_, GL_STENCIL_ATTACHMENT, GL_STENCIL_INDEX8, width, height);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error{"cannot draw on " + std::to_string(width) + " by " + std::to_string(height) +
                                 " pixels"};
}

}  // namespace host::gl
