#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/gl/Handle.h"

namespace Tarvok {

// Where the shaders take their inputs. The world matrix takes three places, a row each.
enum Input : GLuint { kPositionInput, kUvInput, kColorInput, kNormalInput, kTintInput, kWorldInput };
enum class Geometry { Flat, Mesh };

// Points an input at the bound buffer.
void Feed(GLuint input, int components, GLenum type, size_t stride, size_t offset, bool perInstance = false);

template <class T>
void Upload(GLenum target, GLuint buffer, const std::vector<T>& data, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), usage);
}

// One shader, compiled for one use.
class Program {
public:
    Program(Shader shader, Geometry geometry, bool textured);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use(const Mat4& view, const Mat4& viewProjection, const Material& material) const;

private:
    GLuint m_program;
    GLint m_view;
    GLint m_viewProjection;
    GLint m_flowColor;
    std::vector<std::pair<const char*, GLint>> m_floats;
};

// Compiles each program when it is first needed.
class Programs {
public:
    const Program& Get(Shader shader, Geometry geometry, bool textured) {
        return m_programs.try_emplace({shader, geometry, textured}, shader, geometry, textured).first->second;
    }

private:
    std::map<std::tuple<Shader, Geometry, bool>, Program> m_programs;
};

}  // namespace Tarvok
