#include "picture/gdi/png_encoder.h"

// Last: the platform's GDI headers define many macros.
#include "picture/gdi/gdi_api.h"
// WIC after windows.h.
#include <objbase.h>
#include <wincodec.h>

namespace quivendel {
namespace {

constexpr double kMetresPerInch = 0.0254;

// WIC takes dots an inch; a quarter dot a metre above, so that an encoder
// that rounds and one that truncates both write the dots a metre asked for.
double DotsPerInch(int dotsPerMetre) {
  return (dotsPerMetre + 0.25) * kMetresPerInch;
}

// COM on this thread for as long as the encoding runs, unless the thread
// has it already in another mode, which serves as well.
class ComSession {
 public:
  ComSession()
      : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE)) {}
  ~ComSession() {
    if (SUCCEEDED(result_)) CoUninitialize();
  }
  ComSession(const ComSession&) = delete;
  ComSession& operator=(const ComSession&) = delete;

 private:
  HRESULT result_;
};

// An interface pointer released at the end of its scope.
template <typename Interface>
class Owned {
 public:
  Owned() = default;
  ~Owned() {
    if (pointer_ != nullptr) pointer_->Release();
  }
  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;

  Interface** Out() { return &pointer_; }
  Interface* operator->() const { return pointer_; }
  Interface* Get() const { return pointer_; }

 private:
  Interface* pointer_ = nullptr;
};

// The frame: its size, resolution and pixels, 24-bit BGR as the bitmap
// holds them, which the PNG encoder writes as RGB.
bool WriteFrame(IWICBitmapEncoder& encoder, const MemoryBitmap& bitmap, PhysicalSize size) {
  Owned<IWICBitmapFrameEncode> frame;
  Owned<IPropertyBag2> options;
  if (FAILED(encoder.CreateNewFrame(frame.Out(), options.Out()))) return false;
  if (FAILED(frame->Initialize(options.Get()))) return false;
  const auto width = static_cast<UINT>(bitmap.Width());
  const auto height = static_cast<UINT>(bitmap.Height());
  if (FAILED(frame->SetSize(width, height))) return false;
  const double dpiX = DotsPerInch(DotsPerMetre(bitmap.Width(), size.Width));
  const double dpiY = DotsPerInch(DotsPerMetre(bitmap.Height(), size.Height));
  if (FAILED(frame->SetResolution(dpiX, dpiY))) return false;
  WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
  if (FAILED(frame->SetPixelFormat(&format))) return false;
  if (!IsEqualGUID(format, GUID_WICPixelFormat24bppBGR)) return false;
  const auto stride = static_cast<UINT>(bitmap.Stride());
  if (FAILED(
          frame->WritePixels(height, stride, stride * height, const_cast<BYTE*>(bitmap.Bits())))) {
    return false;
  }
  return SUCCEEDED(frame->Commit());
}

// The bytes a stream on global memory holds.
std::string BytesOf(IStream& stream) {
  HGLOBAL global = nullptr;
  STATSTG status{};
  if (FAILED(GetHGlobalFromStream(&stream, &global)) ||
      FAILED(stream.Stat(&status, STATFLAG_NONAME))) {
    return {};
  }
  const void* bytes = GlobalLock(global);
  if (bytes == nullptr) return {};
  std::string copy(static_cast<const char*>(bytes),
                   static_cast<std::size_t>(status.cbSize.QuadPart));
  GlobalUnlock(global);
  return copy;
}

}  // namespace

std::string EncodePng(const MemoryBitmap& bitmap, PhysicalSize size) {
  if (!bitmap.Valid() || size.Width <= 0 || size.Height <= 0) return {};
  const ComSession com;
  Owned<IWICImagingFactory> factory;
  if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                              IID_IWICImagingFactory, reinterpret_cast<void**>(factory.Out())))) {
    return {};
  }
  Owned<IStream> stream;
  if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, stream.Out()))) return {};
  Owned<IWICBitmapEncoder> encoder;
  if (FAILED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.Out()))) return {};
  if (FAILED(encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache))) return {};
  if (!WriteFrame(*encoder.Get(), bitmap, size) || FAILED(encoder->Commit())) return {};
  return BytesOf(*stream.Get());
}

}  // namespace quivendel
