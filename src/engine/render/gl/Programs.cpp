/*
 * Builds GL programs from one vertex and one fragment source, whose parts are switched on by
 * defines for the shader, the geometry and whether there is a picture. The constructor compiles,
 * links and looks up the uniforms, and Use then makes the program current and fills them from a
 * material. Colours leave the vertex stage multiplied by their alpha, and the fragment stage keeps
 * them so, which the blending relies on. Feed describes to GL where the vertex inputs lie.
 */
#include "engine/render/gl/Programs.h"

#include <fmt/core.h>

#include <array>

#include "engine/core/Log.h"

namespace Tarvok {
namespace {

// Filling pixels is what costs, so all that can be is done here, once for each vertex.
constexpr const char* kVertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 normal;
layout(location = 4) in vec4 tint;
layout(location = 5) in mat3x4 worldRows;
uniform mat4 view, viewProjection;
uniform float _Matte, _Hollow, _HollowBelow;
out vec4 vColor;
#if TEXTURED
out vec2 vUv;
#endif
#ifdef Glossy
out vec3 vNormal;
#endif

// Tops are a little lighter than their colour; sides fall into a cool shade, away from a light at the front left.
vec3 lit(vec3 base, vec3 n) {
    float side = 0.52 + 0.40 * dot(n.xz, vec2(-0.6, -0.8));
    float light = mix(side, 1.0, max(n.y, 0.0)) + 0.4 * min(n.y, 0.0);
    vec3 shaded = base * mix(vec3(0.50, 0.48, 0.66), vec3(1.0), light) + 0.07 * max(n.y, 0.0);
    return mix(min(shaded, 1.0), base, _Matte);
}

void main() {
    vec4 base = color;
    vec3 world = position;
#if MESH
    base *= tint;
    // The middle of a stack cannot be seen, yet filling it would take longer than all that can.
    float hollow = worldRows[1].w < _HollowBelow ? _Hollow : 0.0;
    vec2 plan = position.xz * max(1.0, hollow / max(length(position.xz), 1e-4));
    world = vec4(plan.x, position.y, plan.y, 1.0) * worldRows;
    mat3 turn = transpose(mat3(worldRows));
    vec3 n = normalize(turn * (normal / vec3(dot(turn[0], turn[0]), dot(turn[1], turn[1]), dot(turn[2], turn[2]))));
#ifdef Lit
    base.rgb = lit(base.rgb, n);
#endif
#ifdef Glossy
    vNormal = mat3(view) * n;
#endif
#endif
#if TEXTURED
    vUv = uv;
#endif
    vColor = vec4(base.rgb * base.a, base.a);
    gl_Position = viewProjection * vec4(world, 1.0);
}
)";

constexpr const char* kFragmentSource = R"(
in vec4 vColor;
out vec4 pixel;
#if TEXTURED
in vec2 vUv;
uniform sampler2D picture;
#endif
#ifdef Glossy
in vec3 vNormal;
#endif
uniform vec4 _FlowlightColor;
uniform float _Power, _MoveSpeed, _LargeWidth, _LittleWidth, _SkewRadio, _Lengthlitandlar, _MoveTime;
uniform float _WidthRate, _HeightRate, _XOffset, _YOffset;

float band(float away, float squaredWidth) {
    return max(1.0 - away * away / max(squaredWidth, 1e-6), 0.0);
}

void main() {
    pixel = vColor;
#if TEXTURED
    pixel *= texture(picture, vUv);
#endif
#ifdef Gray
    pixel.rgb = vec3(dot(pixel.rgb, vec3(0.299, 0.587, 0.114)));
#endif
#if defined(FlowLight) && TEXTURED
    vec2 inSprite = (vUv - vec2(_XOffset, _YOffset)) / max(vec2(_WidthRate, _HeightRate), 1e-6);
    float away = inSprite.x - _SkewRadio * inSprite.y - (_MoveTime * _MoveSpeed - 0.5);
    float glint = band(away, _LargeWidth) + band(away + _Lengthlitandlar, _LittleWidth);
    pixel.rgb += _FlowlightColor.rgb * (glint * _Power * pixel.a);
#endif
#if defined(Glossy) && MESH
    vec3 n = normalize(vNormal);
    float light = smoothstep(-0.25, 0.85, dot(n, vec3(-0.42, 0.56, -0.71)));
    float bounce = smoothstep(0.55, 1.0, dot(n.xy, vec2(0.45, -0.89))) * 0.1;
    vec2 spot = mat2(0.82, -0.57, 0.57, 0.82) * (n.xy - vec2(-0.38, 0.52)) / vec2(0.26, 0.15);
    float gloss = 0.7 * smoothstep(1.15, 0.7, length(spot)) + 0.1 * light * light * light;
    pixel.rgb = mix(pixel.rgb * (mix(vec3(0.54, 0.52, 0.70), vec3(1.0), light) + bounce), pixel.aaa, gloss);
#endif
}
)";

constexpr std::array kFloatProperties{"_Matte",      "_Hollow",      "_HollowBelow", "_Power",           "_MoveSpeed",
                                      "_LargeWidth", "_LittleWidth", "_SkewRadio",   "_Lengthlitandlar", "_MoveTime",
                                      "_WidthRate",  "_HeightRate",  "_XOffset",     "_YOffset"};

void Attach(GLuint program, GLenum stage, const std::string& heading, const char* body) {
    const GLuint shader = glCreateShader(stage);
    // GL joins the two strings in this order, and the version line has to come before all else in
    // a shader.
    const std::array sources{heading.c_str(), body};
    glShaderSource(shader, sources.size(), sources.data(), nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::array<char, 1024> reason{};
        glGetShaderInfoLog(shader, reason.size(), nullptr, reason.data());
        // The log is cut to fit the buffer, and the work goes on, so a failure shows here and not
        // as an exception.
        Log::Error("A shader does not compile: {}", reason.data());
    }
    glAttachShader(program, shader);
    // This only marks the shader: it lives on while it is attached, and goes with the program.
    glDeleteShader(shader);
}

// A property that the material does not have counts as zero. So a missing _Power gives no glint,
// and the fragment source guards its divisions against rates of zero.
template <class Map>
typename Map::mapped_type ValueOf(const Map& properties, std::string_view name) {
    const auto found = properties.find(name);
    return found == properties.end() ? typename Map::mapped_type(0) : found->second;
}

}  // namespace

void Feed(GLuint input, int components, GLenum type, size_t stride, size_t offset, bool perInstance) {
    // These calls write to the bound vertex array and take the bound array buffer as the source,
    // so both have to be bound before. Types other than float are scaled to the range 0 to 1, so a
    // colour byte of 255 arrives as 1.0. A divisor of 1 moves on once for each instance, 0 once
    // for each vertex.
    glEnableVertexAttribArray(input);
    glVertexAttribPointer(input, components, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(input, perInstance);
}

Program::Program(Shader shader, Geometry geometry, bool textured) : m_program(glCreateProgram()) {
    // The shader's name is defined without a value and tested with #ifdef, while MESH and TEXTURED
    // are always defined, as 0 or 1, and tested with #if. The names from EnumName must therefore
    // match those in the sources.
    const std::string heading =
        fmt::format("#version 300 es\nprecision highp float;\n#define {}\n#define MESH {:d}\n#define TEXTURED {:d}\n",
                    EnumName(shader), geometry == Geometry::Mesh, textured);
    Attach(m_program, GL_VERTEX_SHADER, heading, kVertexSource);
    Attach(m_program, GL_FRAGMENT_SHADER, heading, kFragmentSource);
    glLinkProgram(m_program);
    m_view = glGetUniformLocation(m_program, "view");
    m_viewProjection = glGetUniformLocation(m_program, "viewProjection");
    m_flowColor = glGetUniformLocation(m_program, "_FlowlightColor");
    // A uniform that this variant does not use has location -1 and is left out, which spares Use a
    // lookup. The three above need no such test, as GL ignores values set at -1.
    for (const char* name : kFloatProperties)
        if (const GLint location = glGetUniformLocation(m_program, name); location >= 0)
            m_floats.emplace_back(name, location);
}

Program::~Program() {
    glDeleteProgram(m_program);
}

void Program::Use(const Mat4& view, const Mat4& viewProjection, const Material& material) const {
    glUseProgram(m_program);
    glUniformMatrix4fv(m_view, 1, GL_FALSE, &view[0][0]);
    glUniformMatrix4fv(m_viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
    const Color flowColor = ValueOf(material.colors, "_FlowlightColor");
    glUniform4fv(m_flowColor, 1, &flowColor[0]);
    // Uniforms keep their values in the program between draws, so each one is written every time,
    // zeros included, or a material would take over those of the one before.
    for (const auto& [name, location] : m_floats) glUniform1f(location, ValueOf(material.floats, name));
}

}  // namespace Tarvok
