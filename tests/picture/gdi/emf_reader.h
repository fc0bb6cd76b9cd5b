// A reader of enhanced metafiles for the tests: the records as [MS-EMF]
// lays them out (type, size, parameters, little-endian), played back onto
// the operations of the recording canvas, so that a metafile compares with
// what the picture drew, operation for operation, with the pen, brush and
// font that GDI had selected for each.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "recording_canvas.h"

namespace quivendel {

struct EmfRect {
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Right = 0;
  std::int32_t Bottom = 0;
};

struct EmfSize {
  std::int32_t Cx = 0;
  std::int32_t Cy = 0;
};

struct EmfHeader {
  EmfRect Bounds;  // device pixels of the reference device
  EmfRect Frame;   // hundredths of a millimetre
  std::uint32_t Signature = 0;
  std::uint32_t Bytes = 0;
  std::uint32_t Records = 0;
  EmfSize Device;       // the reference device in pixels
  EmfSize Millimetres;  // and in millimetres
};

// One record: its type and its bytes after type and size.
struct EmfRecord {
  std::uint32_t Type = 0;
  std::string Parameters;
};

inline constexpr std::uint32_t kEmrHeader = 1;
inline constexpr std::uint32_t kEmrEof = 14;
inline constexpr std::uint32_t kEmfSignature = 0x464D4520;  // " EMF"

// The records in order; a record that runs past the end or is smaller than
// 8 bytes (or not a multiple of 4) ends the list with an error.
std::vector<EmfRecord> SplitRecords(std::string_view bytes, std::vector<std::string>& errors);

struct EmfPicture {
  EmfHeader Header;
  std::uint32_t MapMode = 1;  // MM_TEXT until set
  EmfSize WindowExtent{1, 1};
  EmfSize ViewportExtent{1, 1};
  // The drawing operations as the recording canvas writes them down; only
  // what a metafile records is filled in (see Recorded below).
  std::vector<CanvasOp> Ops;
  int RecordCount = 0;
  // GDI objects created and not deleted when the metafile ends.
  int LiveObjects = 0;
  // Whatever the reader could not follow: unknown records, an operation
  // with no pen, brush or font selected, deleting a selected object.
  std::vector<std::string> Errors;
};

EmfPicture ReadEmf(std::string_view bytes);

// The part of a recorded operation that a metafile holds: a line has no
// brush or font, a shape no font and its box by its ordered corners, a text
// no pen and no cell height; a clear brush has no colour. Fonts by name,
// size, weight and colour.
CanvasOp Recorded(CanvasOp op);
std::vector<std::string> RecordedOps(const std::vector<CanvasOp>& ops);

}  // namespace quivendel
