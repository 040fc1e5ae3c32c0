/*
 * Ties a GL object's life to that of a C++ object: the name is generated on construction and
 * deleted on destruction, so a GL context has to be current at both moments.
 */
#pragma once

#include <GLES3/gl3.h>

namespace Tarvok {

// Owns one GL object.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlHandle {
public:
    GlHandle() { Generate(1, &m_name); }
    // A copy would delete the same name twice. Nor is there a move, so a handle stays where it was
    // built.
    GlHandle(const GlHandle&) = delete;
    GlHandle& operator=(const GlHandle&) = delete;
    ~GlHandle() { Delete(1, &m_name); }

    operator GLuint() const { return m_name; }

private:
    GLuint m_name = 0;
};

using GlBuffer = GlHandle<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlHandle<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlHandle<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlHandle<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlHandle<glGenVertexArrays, glDeleteVertexArrays>;

inline void GlSwitch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

}  // namespace Tarvok
