/*
 * Turns sources, vertex bytes and bitmaps into GL objects and sets up how draws read them. A
 * GlObject makes its name in its constructor and deletes it in its destructor, and the other
 * classes hold one and add the calls for its kind. Much of this works on GL's current bindings:
 * uniforms reach the program in use, and attributes are read from the vertex buffer bound when
 * they are set. So callers have to bind in the right order.
 */
#include "engine/render/gl_objects.h"

#include <array>
#include <stdexcept>

#include <GLES3/gl3.h>
#include <fmt/core.h>

namespace {

constexpr std::string_view shaderHeader =
    "#version 300 es\n"
    "precision highp float;\n"
    "precision highp int;\n"
    "precision highp sampler2D;\n"
    "precision highp sampler2DShadow;\n";

template <class GetLog>
std::runtime_error ShaderError(GLuint object, GetLog getLog) {
    // Holds up to 1023 characters of the log, and a longer one is cut. Zeroed beforehand, so an
    // empty log still reads as an empty string.
    std::array<char, 1024> complaint{};
    getLog(object, complaint.size(), nullptr, complaint.data());
    return std::runtime_error(fmt::format("A shader does not compile: {}", complaint.data()));
}

void AttachShader(GLuint program, GLenum stage, std::string_view prelude, std::string_view source) {
    // GLSL ES wants its version on the first line, so the header leads. The newline after the
    // prelude keeps a closing #define there from running into the source.
    const std::string text = fmt::format("{}{}\n{}", shaderHeader, prelude, source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // it lasts as long as the program

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // The shader is still attached, so its log can be read although it is already marked for
    // deletion. A throw here leaves the GlProgram constructor, whose finished member then deletes
    // the program and the shader with it.
    if (!compiled) throw ShaderError(shader, glGetShaderInfoLog);
}

GLenum GlTarget(GlBuffer::Target target) {
    return target == GlBuffer::Target::Indices ? GL_ELEMENT_ARRAY_BUFFER : GL_ARRAY_BUFFER;
}

void SetSampling(TextureWrap wrap = TextureWrap::Clamp) {
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    // GL's default minifying filter reads mipmaps. These textures have only level 0, so without
    // this they would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

// Works on its own copy, so the caller's bitmap keeps its plain colours. Adding 127 rounds to the
// nearest value: a channel of 100 at alpha 130 gives 13127 / 255 = 51, where plain division would
// give 50.
std::vector<Pixel> Premultiplied(std::vector<Pixel> pixels) {
    for (Pixel& pixel : pixels) {
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);
        }
    }
    return pixels;
}

}  // namespace

GlObject::GlObject(GlKind kind) : kind(kind) {
    switch (kind) {
        case GlKind::Buffer: glGenBuffers(1, &id); break;
        case GlKind::VertexArray: glGenVertexArrays(1, &id); break;
        case GlKind::Texture: glGenTextures(1, &id); break;
        case GlKind::Renderbuffer: glGenRenderbuffers(1, &id); break;
        case GlKind::Framebuffer: glGenFramebuffers(1, &id); break;
        case GlKind::Program: id = glCreateProgram(); break;
    }
}

GlObject::~GlObject() {
    // A moved-from object has id 0 and owns nothing, so the name is deleted once, by its new
    // owner.
    if (id == 0) return;
    switch (kind) {
        case GlKind::Buffer: glDeleteBuffers(1, &id); break;
        case GlKind::VertexArray: glDeleteVertexArrays(1, &id); break;
        case GlKind::Texture: glDeleteTextures(1, &id); break;
        case GlKind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
        case GlKind::Framebuffer: glDeleteFramebuffers(1, &id); break;
        case GlKind::Program: glDeleteProgram(id); break;
    }
}

GlProgram::GlProgram(std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude) {
    AttachShader(Id(), GL_VERTEX_SHADER, prelude, vertexSource);
    AttachShader(Id(), GL_FRAGMENT_SHADER, prelude, fragmentSource);
    glLinkProgram(Id());
    GLint linked = 0;
    glGetProgramiv(Id(), GL_LINK_STATUS, &linked);
    if (!linked) throw ShaderError(Id(), glGetProgramInfoLog);
}

void GlProgram::Use() const {
    glUseProgram(Id());
}

void GlProgram::Set(const char* name, int value) const {
    glUniform1i(glGetUniformLocation(Id(), name), value);
}

void GlProgram::Set(const char* name, float value) const {
    glUniform1f(glGetUniformLocation(Id(), name), value);
}

void GlProgram::Set(const char* name, Vec2 value) const {
    glUniform2f(glGetUniformLocation(Id(), name), value.x, value.y);
}

void GlProgram::Set(const char* name, Vec4 value) const {
    Set(name, std::span<const Vec4>(&value, 1));
}

void GlProgram::Set(const char* name, std::span<const Vec4> values) const {
    // Reads the vectors as one run of floats, which holds only while Vec4 is four floats without
    // padding.
    glUniform4fv(glGetUniformLocation(Id(), name), static_cast<GLsizei>(values.size()),
                 reinterpret_cast<const float*>(values.data()));
}

void GlProgram::Set(const char* name, const Mat4& value) const {
    glUniformMatrix4fv(glGetUniformLocation(Id(), name), 1, GL_FALSE, &value[0][0]);
}

void GlBuffer::Bind() const {
    glBindBuffer(GlTarget(target), Id());
}

void GlBuffer::UploadBytes(std::span<const std::byte> bytes) const {
    // The index binding belongs to the bound vertex array. Uploading indices therefore also
    // changes which index buffer that array draws with.
    Bind();
    glBufferData(GlTarget(target), static_cast<GLsizeiptr>(bytes.size()), bytes.data(),
                 usage == Usage::Static ? GL_STATIC_DRAW : GL_STREAM_DRAW);
}

void GlVertexArray::Bind() const {
    glBindVertexArray(array.Id());
}

void GlVertexArray::SetAttribute(int location, int components, Type type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // NormalizedByte maps 0 to 255 onto 0 to 1, while Byte reaches the shader as the whole number
    // in a float: 255 arrives as 1.0 or as 255.0.
    glVertexAttribPointer(location, components, type == Type::Float ? GL_FLOAT : GL_UNSIGNED_BYTE,
                          type == Type::NormalizedByte, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr): GL's way
}

GlTexture::GlTexture(const Bitmap& bitmap, TextureWrap wrap) {
    // Takes over texture unit 0 and leaves it active, so whatever was bound there has to be bound
    // again before a draw that needs it.
    Bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 Premultiplied(bitmap.pixels).data());
    SetSampling(wrap);
}

GlTexture::GlTexture(int width, int height) {
    Bind();
    // Fixes the size and the single level for good. The pixels are undefined until an update
    // writes them.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    SetSampling();
}

void GlTexture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture.Id());
}

void GlTexture::Update(int left, int top, const Bitmap& bitmap) const {
    Bind();
    // The bitmap must lie wholly inside the texture, or GL reports an error and changes nothing.
    glTexSubImage2D(GL_TEXTURE_2D, 0, left, top, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    Premultiplied(bitmap.pixels).data());
}
