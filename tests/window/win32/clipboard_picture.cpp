// The test's look at the clipboard after "Kopieren" in the real window:
// opens the clipboard, enumerates its enhanced metafile with GDI, and
// looks for the instant between two given ones whose picture, drawn on the
// recording canvas with the window's settings and GDI's text widths, holds
// the metafile's records operation for operation. The PNG beside it must
// be the GDI bitmap of that same instant, stating the metafile's frame as
// its size. The bitmap as CF_DIBV5 beside it, and CF_DIB and CF_BITMAP,
// which Windows makes of it for programs that paste bitmaps only, must be
// there. Writes both files to a folder for the test's own eyes, with
// the clipboard's text (copy.txt, as it is), the names of its formats in
// their order (formats.txt), the instant found (instant-ms.txt) and both
// DIBs as BMP files, for the test to hold the text against
// quivendel-render's and the bitmaps' pixels against the PNG's.
//
//   clipboard_picture OUT_DIR WIDTH GRUNDZAHL TAGSTUNDEN LAENGE MODE SECOND_DIAL
//                     COUNTER_CLOCKWISE LABELS FROM_MS TO_MS
//
// MODE is a word of quivendel-render's --mode; the three switches are 0 or
// 1; FROM_MS and TO_MS are milliseconds of UTC since 1970. Exits 0 when all
// holds, 1 with the reasons otherwise, 2 on wrong arguments.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "emf_reader.h"
#include "form/clock_settings.h"
#include "picture/clock_picture.h"
#include "picture/gdi/gdi_canvas.h"
#include "picture/gdi/gdi_text_metrics.h"
#include "picture/gdi/memory_bitmap.h"
#include "picture/gdi/png_encoder.h"
#include "picture/gdi/wide_text.h"
#include "recording_canvas.h"
#include "test_picture.h"
#include "time/extended_precision.h"
// Last: windows.h defines many macros.
#include "picture/gdi/gdi_api.h"

namespace quivendel {
namespace {

struct Clipboard {
  std::string Emf;                    // GetEnhMetaFileBits
  std::vector<EmfRecord> Enumerated;  // EnumEnhMetaFile
  std::optional<std::string> Png;
  std::optional<std::string> Text;   // CF_UNICODETEXT in UTF-8
  std::string Formats;               // a name a line
  std::optional<std::string> DibV5;  // CF_DIBV5
  std::optional<std::string> Dib;    // CF_DIB, made of it
};

// The name of a clipboard format: Windows' own by their constants' names.
std::string FormatName(UINT format) {
  switch (format) {
    case CF_TEXT:
      return "CF_TEXT";
    case CF_OEMTEXT:
      return "CF_OEMTEXT";
    case CF_UNICODETEXT:
      return "CF_UNICODETEXT";
    case CF_LOCALE:
      return "CF_LOCALE";
    case CF_ENHMETAFILE:
      return "CF_ENHMETAFILE";
    case CF_METAFILEPICT:
      return "CF_METAFILEPICT";
    case CF_BITMAP:
      return "CF_BITMAP";
    case CF_DIB:
      return "CF_DIB";
    case CF_DIBV5:
      return "CF_DIBV5";
    default:
      break;
  }
  wchar_t name[256] = {};
  const int length = GetClipboardFormatNameW(format, name, 256);
  return length > 0 ? Utf8Of(std::wstring_view(name, static_cast<std::size_t>(length)))
                    : std::to_string(format);
}

int CollectRecord(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM data) {
  auto& records = *reinterpret_cast<std::vector<EmfRecord>*>(data);
  const auto* bytes = reinterpret_cast<const char*>(record->dParm);
  records.push_back({record->iType, std::string(bytes, record->nSize - 8)});
  return 1;
}

// The bytes the open clipboard holds in a format of global memory.
std::optional<std::string> GlobalBytes(UINT format) {
  if (!IsClipboardFormatAvailable(format)) return std::nullopt;
  HGLOBAL memory = GetClipboardData(format);
  if (memory == nullptr) return std::nullopt;
  const auto* bytes = static_cast<const char*>(GlobalLock(memory));
  if (bytes == nullptr) return std::nullopt;
  std::string copy(bytes, GlobalSize(memory));
  GlobalUnlock(memory);
  return copy;
}

// The clipboard's metafile, PNG and bitmaps; the window may hold the
// clipboard a moment longer.
std::optional<Clipboard> ReadClipboard(std::vector<std::string>& problems) {
  bool open = false;
  for (int attempt = 0; attempt < 50 && !open; ++attempt) {
    open = OpenClipboard(nullptr) != 0;
    if (!open) Sleep(100);
  }
  if (!open) {
    problems.push_back("the clipboard cannot be opened");
    return std::nullopt;
  }
  Clipboard clipboard;
  if (const auto handle = static_cast<HENHMETAFILE>(GetClipboardData(CF_ENHMETAFILE))) {
    const UINT bytes = GetEnhMetaFileBits(handle, 0, nullptr);
    clipboard.Emf.resize(bytes);
    GetEnhMetaFileBits(handle, bytes, reinterpret_cast<BYTE*>(clipboard.Emf.data()));
    EnumEnhMetaFile(nullptr, handle, CollectRecord, &clipboard.Enumerated, nullptr);
  } else {
    problems.push_back("no CF_ENHMETAFILE on the clipboard");
  }
  if (const UINT png = RegisterClipboardFormatW(L"PNG"); IsClipboardFormatAvailable(png)) {
    if (HGLOBAL memory = GetClipboardData(png)) {
      const auto* bytes = static_cast<const char*>(GlobalLock(memory));
      if (bytes != nullptr) clipboard.Png = std::string(bytes, GlobalSize(memory));
      GlobalUnlock(memory);
    }
  }
  if (!clipboard.Png) problems.push_back("no PNG on the clipboard");
  if (const auto memory = static_cast<HGLOBAL>(GetClipboardData(CF_UNICODETEXT))) {
    if (const auto* units = static_cast<const wchar_t*>(GlobalLock(memory))) {
      clipboard.Text = Utf8Of(std::wstring_view(units));
      GlobalUnlock(memory);
    }
  }
  if (!clipboard.Text) problems.push_back("no CF_UNICODETEXT on the clipboard");
  for (UINT format = EnumClipboardFormats(0); format != 0; format = EnumClipboardFormats(format)) {
    clipboard.Formats += FormatName(format) + "\n";
  }
  clipboard.DibV5 = GlobalBytes(CF_DIBV5);
  if (!clipboard.DibV5) problems.push_back("no CF_DIBV5 on the clipboard");
  clipboard.Dib = GlobalBytes(CF_DIB);
  if (!clipboard.Dib) problems.push_back("no CF_DIB on the clipboard");
  if (!IsClipboardFormatAvailable(CF_BITMAP) || GetClipboardData(CF_BITMAP) == nullptr)
    problems.push_back("no CF_BITMAP on the clipboard");
  CloseClipboard();
  return clipboard;
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A packed DIB as a BMP file: the file's header before it, which says
// where its pixels begin (after the header and its colour masks, if any).
void WriteBmp(const std::string& path, const std::string& packed) {
  BITMAPINFOHEADER info{};
  if (packed.size() < sizeof info) return;
  std::memcpy(&info, packed.data(), sizeof info);
  DWORD masks = 0;
  if (info.biSize == sizeof(BITMAPINFOHEADER) && info.biCompression == BI_BITFIELDS) masks = 12;
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;  // "BM"
  file.bfSize = static_cast<DWORD>(sizeof file + packed.size());
  file.bfOffBits =
      static_cast<DWORD>(sizeof file + info.biSize + masks + info.biClrUsed * sizeof(RGBQUAD));
  std::string bytes(reinterpret_cast<const char*>(&file), sizeof file);
  WriteFile(path, bytes + packed);
}

// The copy's picture at the instant: the white rectangle, the brush clear,
// then the clock.
std::vector<std::string> CopyAt(const ClockSettings& settings, const PictureFrame& frame,
                                Instant at, const TextMetrics& metrics) {
  RecordingCanvas recording(&metrics);
  recording.SetBrushColor(clWhite);
  recording.Rectangle(-1, -1, frame.Width + 2, frame.Height + 2);
  recording.SetBrushStyle(TBrushStyle::bsClear);
  TestPicture{settings, frame, at}.Paint(recording);
  return RecordedOps(recording.Ops());
}

std::string PngAt(const ClockSettings& settings, const PictureFrame& frame, Instant at,
                  PhysicalSize size) {
  const MemoryBitmap bitmap(frame.Width, frame.Height);
  {
    GdiCanvas canvas(bitmap.Dc(), nullptr);
    TestPicture{settings, frame, at}.Paint(canvas);
  }
  return EncodePng(bitmap, size);
}

int Run(int argc, char** argv) {
  if (argc != 12) {
    std::fprintf(stderr,
                 "usage: clipboard_picture OUT_DIR WIDTH GRUNDZAHL TAGSTUNDEN LAENGE "
                 "MODE SECOND_DIAL COUNTER_CLOCKWISE LABELS FROM_MS TO_MS\n");
    return 2;
  }
  const std::string folder = argv[1];
  const PictureFrame frame{std::stoi(argv[2]), kDesignHeight, kAngleOffset};
  ClockSettings settings;
  settings.Grundzahl = argv[3];
  settings.Tagstunden = argv[4];
  settings.Laenge = argv[5];
  const std::optional<SecondDialMode> mode = ModeOfWord(argv[6]);
  if (!mode) return 2;
  settings.Mode = *mode;
  settings.SecondDialShown = std::string(argv[7]) == "1";
  settings.CounterClockwise = std::string(argv[8]) == "1";
  settings.LabelsShown = std::string(argv[9]) == "1";
  const Instant from{std::chrono::milliseconds(std::stoll(argv[10]))};
  const Instant to{std::chrono::milliseconds(std::stoll(argv[11]))};

  std::vector<std::string> problems;
  const std::optional<Clipboard> clipboard = ReadClipboard(problems);
  if (clipboard) {
    WriteFile(folder + "/copy.emf", clipboard->Emf);
    if (clipboard->Png) WriteFile(folder + "/copy.png", *clipboard->Png);
    if (clipboard->Text) WriteFile(folder + "/copy.txt", *clipboard->Text);
    WriteFile(folder + "/formats.txt", clipboard->Formats);
    if (clipboard->DibV5) WriteBmp(folder + "/copy-dibv5.bmp", *clipboard->DibV5);
    if (clipboard->Dib) WriteBmp(folder + "/copy-dib.bmp", *clipboard->Dib);
  }
  if (clipboard && !clipboard->Emf.empty()) {
    std::vector<std::string> errors;
    const std::vector<EmfRecord> split = SplitRecords(clipboard->Emf, errors);
    bool same = split.size() == clipboard->Enumerated.size();
    for (std::size_t i = 0; same && i < split.size(); ++i) {
      same = split[i].Type == clipboard->Enumerated[i].Type &&
             split[i].Parameters == clipboard->Enumerated[i].Parameters;
    }
    if (!same || !errors.empty())
      problems.push_back("GDI enumerates other records than the file holds");
    const EmfPicture picture = ReadEmf(clipboard->Emf);
    for (const std::string& error : picture.Errors) problems.push_back("metafile: " + error);
    const std::vector<std::string> held = RecordedOps(picture.Ops);
    const GdiTextMetrics metrics;
    std::optional<Instant> found;
    for (Instant at = from; at <= to && !found; at += std::chrono::milliseconds(1)) {
      if (CopyAt(settings, frame, at, metrics) == held) found = at;
    }
    if (!found) {
      problems.push_back("no instant between the two has the metafile's picture; at the first:");
      const std::vector<std::string> first = CopyAt(settings, frame, from, metrics);
      for (std::size_t i = 0; i < std::max(first.size(), held.size()); ++i) {
        const std::string want = i < first.size() ? first[i] : "(none)";
        const std::string got = i < held.size() ? held[i] : "(none)";
        if (want != got) {
          problems.push_back("  op " + std::to_string(i) + ": recorded " + want + ", metafile " +
                             got);
          break;
        }
      }
    } else {
      std::printf("the metafile's %zu operations are the picture at %lld ms\n", held.size(),
                  static_cast<long long>(found->time_since_epoch().count()));
      WriteFile(folder + "/instant-ms.txt",
                std::to_string(found->time_since_epoch().count()) + "\n");
      const PhysicalSize size =
          OfHundredthsOfMm(picture.Header.Frame.Right, picture.Header.Frame.Bottom);
      if (clipboard->Png && *clipboard->Png != PngAt(settings, frame, *found, size))
        problems.push_back("the PNG is not the bitmap of the metafile's instant");
    }
  }
  for (const std::string& problem : problems) std::fprintf(stderr, "%s\n", problem.c_str());
  return problems.empty() ? 0 : 1;
}

}  // namespace
}  // namespace quivendel

int main(int argc, char** argv) {
  quivendel::EnsureExtendedPrecision();
  return quivendel::Run(argc, argv);
}
