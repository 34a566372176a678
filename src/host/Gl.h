#pragma once

#include <GLES3/gl3.h>

#include <string>

// Owners of OpenGL ES objects. They are made and destroyed while their context is current.
namespace host::gl {

template <auto generate, auto release>
class Object {
public:
    Object() { generate(1, &name_); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() { release(1, &name_); }

    GLuint name() const { return name_; }

private:
    GLuint name_ = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = Object<glGenTextures, glDeleteTextures>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;

class Program {
public:
    // Throws if the shaders do not compile.
    Program(const std::string& vertexShader, const std::string& fragmentShader);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(name_); }

    GLuint name() const { return name_; }

private:
    GLuint name_ = glCreateProgram();
};

// Colour and stencil to draw on in place of a window. The colour can be drawn from afterwards.
class Canvas {
public:
    // Throws for a size that the driver refuses.
    Canvas(int width, int height);

    GLuint name() const { return framebuffer_.name(); }
    GLuint texture() const { return color_.name(); }

private:
    Framebuffer framebuffer_;
    Texture color_;
    Renderbuffer stencil_;
};

}  // namespace host::gl
