#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <utility>

#include "engine/math/rotation.h"
#include "engine/render/texture.h"

// Thin owners of GL objects, for the files of this folder that issue GL calls. They need a current context from their
// making to their end.

/// A rectangle of window pixels, from the bottom left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

enum class GlKind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

/// Makes one GL object, and deletes it.
class GlObject {
public:
    explicit GlObject(GlKind kind);
    GlObject(GlObject&& other) noexcept : kind(other.kind), id(std::exchange(other.id, 0)) {}
    ~GlObject();

    unsigned Id() const { return id; }

private:
    GlKind kind;
    unsigned id = 0;
};

class GlProgram {
public:
    /// The version line and `highp` precision are put before both sources, then `prelude`. Attributes take their
    /// places from `layout(location = …)`. Throws `std::runtime_error` with the compiler's complaint.
    GlProgram(std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude = {});

    void Use() const;
    unsigned Id() const { return program.Id(); }

    // Uniforms of the program in use. A name that it lacks is ignored.
    void Set(const char* name, int value) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, Vec2 value) const;
    void Set(const char* name, Vec4 value) const;
    void Set(const char* name, std::span<const Vec4> values) const;
    void Set(const char* name, const Mat4& value) const;

private:
    GlObject program{GlKind::Program};
};

class GlBuffer {
public:
    enum class Target { Vertices, Indices };
    enum class Usage { Static, Stream };

    explicit GlBuffer(Target target = Target::Vertices, Usage usage = Usage::Stream) : target(target), usage(usage) {}

    void Bind() const;
    unsigned Id() const { return buffer.Id(); }

    /// Binds the buffer and replaces its contents.
    template <class List>
    void Upload(const List& items) const {
        UploadBytes(std::as_bytes(std::span(items)));
    }

private:
    void UploadBytes(std::span<const std::byte> bytes) const;

    GlObject buffer{GlKind::Buffer};
    Target target;
    Usage usage;
};

class GlVertexArray {
public:
    enum class Type { Float, NormalizedByte, Byte };

    void Bind() const;
    /// Feeds an attribute of the bound array from the bound vertex buffer.
    static void SetAttribute(int location, int components, Type type, std::size_t stride, std::size_t offset);

private:
    GlObject array{GlKind::VertexArray};
};

/// Filtered linearly. Its first row is the picture's top, so v runs downward.
class GlTexture {
public:
    /// Its colours get multiplied by their alpha.
    explicit GlTexture(const Bitmap& bitmap, TextureWrap wrap = TextureWrap::Clamp);
    /// Empty, to be filled by `Update`.
    GlTexture(int width, int height);

    void Bind(int unit = 0) const;
    /// Replaces the part whose top left pixel is given.
    void Update(int left, int top, const Bitmap& bitmap) const;

private:
    GlObject texture{GlKind::Texture};
};
