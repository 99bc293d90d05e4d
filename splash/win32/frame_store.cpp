// Decoding goes through WIC rather than a JPEG decoder of our own: the system's decoder
// handles progressive JPEGs and hands back exact 32-bit BGR pixels for a DIB section.
#include "frame_store.h"

#include "winapi/com.h"

#include <wincodec.h>

#include <algorithm>
#include <cstdint>

namespace splash {

namespace {

// Frame N is the RCDATA resource frame_resource_base + N of prelude.rc.
constexpr int frame_resource_base = 100;

struct ResourceBytes {
    const BYTE* data = nullptr;
    DWORD size = 0;
};

// Resource memory belongs to the loaded module and stays valid for the program's life;
// there is nothing to free.
ResourceBytes find_rcdata(HINSTANCE instance, int id) {
    HRSRC found = FindResourceW(instance, MAKEINTRESOURCEW(id), RT_RCDATA);
    if (found == nullptr) {
        return {};
    }
    HGLOBAL loaded = LoadResource(instance, found);
    if (loaded == nullptr) {
        return {};
    }
    return {static_cast<const BYTE*>(LockResource(loaded)), SizeofResource(instance, found)};
}

winapi::Bitmap decode_jpeg(IWICImagingFactory* factory, ResourceBytes bytes) {
    winapi::ComRef<IWICStream> stream;
    winapi::ComRef<IWICBitmapDecoder> decoder;
    winapi::ComRef<IWICBitmapFrameDecode> frame;
    winapi::ComRef<IWICFormatConverter> converter;
    // The stream only reads the bytes; the API takes them as non-const all the same.
    if (bytes.data == nullptr || FAILED(factory->CreateStream(stream.put())) ||
        FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(bytes.data), bytes.size)) ||
        FAILED(
            factory->CreateDecoderFromStream(stream.get(), nullptr, WICDecodeMetadataCacheOnDemand, decoder.put())) ||
        FAILED(decoder->GetFrame(0, frame.put())) || FAILED(factory->CreateFormatConverter(converter.put())) ||
        FAILED(converter->Initialize(frame.get(), GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone, nullptr, 0.0,
                                     WICBitmapPaletteTypeCustom))) {
        return {};
    }

    UINT width = 0;
    UINT height = 0;
    if (FAILED(converter->GetSize(&width, &height)) || width == 0 || height == 0) {
        return {};
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = static_cast<LONG>(width);
    info.bmiHeader.biHeight = -static_cast<LONG>(height);  // top-down, the order WIC copies rows in
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    winapi::Bitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap) {
        return {};
    }
    const UINT stride = width * 4;
    if (FAILED(converter->CopyPixels(nullptr, stride, stride * height, static_cast<BYTE*>(bits)))) {
        return {};
    }
    return bitmap;
}

// Larger than any frame: invalidating it repaints all of the picture.
constexpr RECT whole_frame = {0, 0, 0x7fff, 0x7fff};

// The bounding box of the pixels that differ between two 32-bit DIB sections; the frames
// mostly change in a small area (a stroke, a letter), so most steps repaint a little.
RECT difference(HBITMAP before, HBITMAP after) {
    DIBSECTION a{};
    DIBSECTION b{};
    if (before == nullptr || after == nullptr || GetObjectW(before, sizeof a, &a) != sizeof a ||
        GetObjectW(after, sizeof b, &b) != sizeof b || a.dsBm.bmBits == nullptr || b.dsBm.bmBits == nullptr ||
        a.dsBm.bmWidth != b.dsBm.bmWidth || a.dsBm.bmHeight != b.dsBm.bmHeight) {
        return whole_frame;
    }
    const LONG width = a.dsBm.bmWidth;
    const LONG height = a.dsBm.bmHeight;
    RECT box = {width, height, 0, 0};
    for (LONG y = 0; y < height; ++y) {
        const auto* row_a =
            reinterpret_cast<const std::uint32_t*>(static_cast<const BYTE*>(a.dsBm.bmBits) + y * a.dsBm.bmWidthBytes);
        const auto* row_b =
            reinterpret_cast<const std::uint32_t*>(static_cast<const BYTE*>(b.dsBm.bmBits) + y * b.dsBm.bmWidthBytes);
        for (LONG x = 0; x < width; ++x) {
            if (row_a[x] != row_b[x]) {
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                       std::max(box.bottom, y + 1)};
            }
        }
    }
    if (box.left >= box.right) {
        return {};
    }
    return box;
}

}  // namespace

FrameStore::FrameStore(HINSTANCE instance) {
    winapi::ComRef<IWICImagingFactory> factory;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(factory.put())))) {
        return;
    }
    for (int number = 1; number <= frame_count; ++number) {
        frames_[number - 1] = decode_jpeg(factory.get(), find_rcdata(instance, frame_resource_base + number));
    }
    for (int number = 2; number <= frame_count; ++number) {
        changed_[number - 1] = difference(frames_[number - 2].get(), frames_[number - 1].get());
    }
}

HBITMAP FrameStore::frame(int number) const {
    if (number < 1 || number > frame_count) {
        return nullptr;
    }
    return frames_[number - 1].get();
}

RECT FrameStore::changed_area(int number) const {
    if (number < 2 || number > frame_count) {
        return whole_frame;
    }
    return changed_[number - 1];
}

}  // namespace splash
