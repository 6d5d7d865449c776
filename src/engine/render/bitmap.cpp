/*
 * Turns SVG drawings into plain RGBA pixels and pixels into PNG files, with SDL surfaces as the
 * step between. `Own` turns a null surface into an exception and frees the others, so failures
 * leave nothing behind. `SavePng` encodes fully before it opens the file, so a failed encoding
 * leaves an existing file untouched.
 */
#include "engine/render/bitmap.h"

#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/math/scalar.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

[[noreturn]] void Fail(std::string_view action) {
    throw std::runtime_error(fmt::format("Cannot {}: {}", action, SDL_GetError()));
}

Surface Own(SDL_Surface* surface, std::string_view action) {
    if (!surface) Fail(action);
    return {surface, SDL_FreeSurface};
}

Bitmap CopyOf(const Surface& decoded) {
    const Surface rgba = Own(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), "convert a picture");
    Bitmap bitmap(rgba->w, rgba->h);
    const auto* row = static_cast<const std::byte*>(rgba->pixels);
    // SDL may pad its rows, so the source advances by the pitch while the bitmap's rows are
    // packed.
    for (int y = 0; y < bitmap.height; ++y, row += rgba->pitch) {
        std::memcpy(&bitmap.At(0, y), row, bitmap.width * sizeof(Pixel));
    }
    return bitmap;
}

}  // namespace

Pixel Pixel::From(Color color) {
    // Clamped before scaling, so 1.3 gives 255 and does not wrap around; 0.2 gives 51.
    const auto byte = [](float value) { return static_cast<std::uint8_t>(RoundToInt(Clamp01(value) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

Bitmap Bitmap::FromSvg(std::string_view svg, int width, int height) {
    // The stream reads `svg` in place, so the text must live until the decoding is done.
    const Stream stream(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose);
    return CopyOf(Own(stream ? IMG_LoadSizedSVG_RW(stream.get(), width, height) : nullptr, "read a drawing"));
}

std::string Bitmap::EncodePng() const {
    const int rowBytes = width * static_cast<int>(sizeof(Pixel));
    // The surface borrows the pixels without copying them, and saving only reads them, which is
    // why the cast does no harm.
    const Surface surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                                   rowBytes, SDL_PIXELFORMAT_RGBA32),
                                "encode a picture");
    std::string png;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &png;
    sink.write = [](SDL_RWops* self, const void* bytes, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(bytes), size * count);
        // SDL counts in items of `size` bytes, not in bytes.
        return count;
    };
    // The sink lives on the stack, so SDL must not close it.
    if (IMG_SavePNG_RW(surface.get(), &sink, /*freedst=*/0) != 0) Fail("encode a picture");
    return png;
}

void Bitmap::SavePng(const std::string& path) const {
    const std::string png = EncodePng();
    std::ofstream file(path, std::ios::binary);
    file << png;
    // Buffered bytes may fail to reach the disk only now, so the check comes after closing. It
    // also catches a file that did not open.
    file.close();
    if (!file) throw std::runtime_error(fmt::format("Cannot write {}.", path));
}
