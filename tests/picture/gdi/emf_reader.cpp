/*
 * Plays back the bytes of an enhanced metafile into the canvas operations that drew it, so that
 * they can be compared with operations recorded directly. The bytes are first split into records,
 * then a player runs through them in order, holding the object table and the selected pen, brush,
 * font, colours and position as a device context would. Drawing records combine that state into
 * operations, which are brought to a common form before they are stored. Problems are collected as
 * messages in the picture, and playback goes on past them with default values, so one run can
 * report several.
 */
#include "emf_reader.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <sstream>
#include <variant>

#include "utf8_encoding.h"

namespace quivendel {
namespace {

// Record types, [MS-EMF] 2.1.1.
constexpr std::uint32_t kEmrSetWindowExtEx = 9;
constexpr std::uint32_t kEmrSetWindowOrgEx = 10;
constexpr std::uint32_t kEmrSetViewportExtEx = 11;
constexpr std::uint32_t kEmrSetViewportOrgEx = 12;
constexpr std::uint32_t kEmrSetMapMode = 17;
constexpr std::uint32_t kEmrSetBkMode = 18;
constexpr std::uint32_t kEmrSetTextAlign = 22;
constexpr std::uint32_t kEmrSetTextColor = 24;
constexpr std::uint32_t kEmrSetBkColor = 25;
constexpr std::uint32_t kEmrMoveToEx = 27;
constexpr std::uint32_t kEmrSelectObject = 37;
constexpr std::uint32_t kEmrCreatePen = 38;
constexpr std::uint32_t kEmrCreateBrushIndirect = 39;
constexpr std::uint32_t kEmrDeleteObject = 40;
constexpr std::uint32_t kEmrEllipse = 42;
constexpr std::uint32_t kEmrRectangle = 43;
constexpr std::uint32_t kEmrLineTo = 54;
constexpr std::uint32_t kEmrExtCreateFontIndirectW = 82;
constexpr std::uint32_t kEmrExtTextOutW = 84;

// The top bit of an object index marks a stock object and the remaining bits are its number:
// 0x80000005 is stock object 5, the null brush.
constexpr std::uint32_t kStockObject = 0x80000000;
constexpr std::uint32_t kNullBrush = 5;
constexpr std::uint32_t kBrushSolid = 0;
constexpr std::uint32_t kBrushNull = 1;
constexpr std::uint32_t kPenSolid = 0;
constexpr std::uint32_t kTransparent = 1;
constexpr std::uint32_t kOpaque = 2;
constexpr std::int32_t kBoldWeight = 700;
constexpr std::size_t kFaceNameUnits = 32;
constexpr std::uint32_t kTopLeftAlignment = 0;  // TA_TOP | TA_LEFT | TA_NOUPDATECP

// Little-endian fields of a record's parameters, with a note when the
// record is too short for them.
class Fields {
 public:
  // Keeps references to the record's parameters and to the error list, so both must outlive this
  // object. Offsets count from the parameters, 8 less than from the start of the record.
  Fields(const EmfRecord& record, std::vector<std::string>& errors)
      : bytes_(record.Parameters), type_(record.Type), errors_(errors) {}

  // The bytes are copied out because a field in the string's buffer need not be aligned for a
  // 32-bit read. A field beyond the end reads as 0 after the note, so callers need no check of
  // their own.
  std::uint32_t U32(std::size_t at) const {
    if (!Has(at, 4)) return 0;
    std::uint32_t value;
    std::memcpy(&value, bytes_.data() + at, 4);
    return value;
  }
  std::int32_t I32(std::size_t at) const { return static_cast<std::int32_t>(U32(at)); }
  std::uint8_t U8(std::size_t at) const {
    return Has(at, 1) ? static_cast<std::uint8_t>(bytes_[at]) : 0;
  }
  std::uint16_t U16(std::size_t at) const {
    if (!Has(at, 2)) return 0;
    std::uint16_t value;
    std::memcpy(&value, bytes_.data() + at, 2);
    return value;
  }
  TPoint Point(std::size_t at) const { return {I32(at), I32(at + 4)}; }
  EmfRect Rect(std::size_t at) const { return {I32(at), I32(at + 4), I32(at + 8), I32(at + 12)}; }
  EmfSize Size(std::size_t at) const { return {I32(at), I32(at + 4)}; }
  TColor Color(std::size_t at) const {  // COLORREF: 0x00BBGGRR
    const std::uint32_t c = U32(at);
    // The lowest byte comes first: 0x00FF0000 gives {0, 0, 255}, blue.
    return {static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(c >> 8),
            static_cast<std::uint8_t>(c >> 16)};
  }

 private:
  bool Has(std::size_t at, std::size_t length) const {
    if (at + length <= bytes_.size()) return true;
    errors_.push_back("record " + std::to_string(type_) + " too short");
    return false;
  }
  const std::string& bytes_;
  std::uint32_t type_;
  std::vector<std::string>& errors_;
};

// Joins surrogate pairs before encoding, since UTF-8 encodes the whole code point. The units D83D
// DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
std::string Utf8Of(const std::u16string& units) {
  std::string text;
  for (std::size_t i = 0; i < units.size(); ++i) {
    char32_t c = units[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < units.size()) {
      c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
    }
    AppendUtf8(c, text);
  }
  return text;
}

struct FontObject {
  TFont Font;  // colour unused
};
using GdiObject = std::variant<TPen, TBrush, FontObject>;
// These must follow the order of the types in GdiObject: selections are keyed by the variant's
// index for created objects and by StockKind for stock ones, and both have to mean the same slot.
constexpr std::size_t kPenKind = 0;  // the variant's indices
constexpr std::size_t kBrushKind = 1;
constexpr std::size_t kFontKind = 2;

// Stock objects ([MS-EMF] 2.1.31): brushes 0 to 5 and 18, pens 6 to 8 and
// 19, fonts 10 to 17.
std::size_t StockKind(std::uint32_t stock) {
  if (stock <= 5 || stock == 18) return kBrushKind;
  if ((stock >= 6 && stock <= 8) || stock == 19) return kPenKind;
  return kFontKind;
}

// The state of the device context while the records play back.
class Player {
 public:
  explicit Player(EmfPicture& picture) : picture_(picture) {}

  // Accepts just the record types listed; another type is an error, so a drawing call the reader
  // does not understand cannot pass unnoticed. State records change members only, and drawing
  // records append to the picture's operations.
  void Play(const EmfRecord& record) {
    const Fields f(record, picture_.Errors);
    switch (record.Type) {
      case kEmrSetMapMode:
        picture_.MapMode = f.U32(0);
        return;
      case kEmrSetWindowExtEx:
        picture_.WindowExtent = f.Size(0);
        return;
      case kEmrSetViewportExtEx:
        picture_.ViewportExtent = f.Size(0);
        return;
      case kEmrSetWindowOrgEx:
      case kEmrSetViewportOrgEx:
        // Coordinates go into the operations untransformed, so a shifted origin would make them
        // wrong. The map mode and extents are only kept for the caller to inspect.
        if (f.I32(0) != 0 || f.I32(4) != 0) Error("an origin other than (0, 0)");
        return;
      case kEmrSetTextAlign:
        if (f.U32(0) != kTopLeftAlignment) Error("a text alignment other than top left");
        return;
      case kEmrSetBkMode:
        bkMode_ = f.U32(0);
        return;
      case kEmrSetBkColor:
        bkColor_ = f.Color(0);
        return;
      case kEmrSetTextColor:
        textColor_ = f.Color(0);
        return;
      case kEmrCreatePen:
        CreatePen(f);
        return;
      case kEmrCreateBrushIndirect:
        CreateBrush(f);
        return;
      case kEmrExtCreateFontIndirectW:
        CreateFont(f);
        return;
      case kEmrSelectObject:
        Select(f.U32(0));
        return;
      case kEmrDeleteObject:
        Delete(f.U32(0));
        return;
      case kEmrMoveToEx:
        position_ = f.Point(0);
        return;
      case kEmrLineTo:
        LineTo(f.Point(0));
        return;
      case kEmrRectangle:
      case kEmrEllipse:
        Shape(record.Type == kEmrRectangle ? OpKind::Rectangle : OpKind::Ellipse, f.Rect(0));
        return;
      case kEmrExtTextOutW:
        Text(f);
        return;
      case kEmrHeader:
      case kEmrEof:
        return;
      default:
        Error("unexpected record type " + std::to_string(record.Type));
    }
  }

  int LiveObjects() const { return static_cast<int>(objects_.size()); }

 private:
  void Error(const std::string& message) {
    // The count is raised after a record has been played, so here it is the zero-based index of
    // the current record, the header being 0.
    picture_.Errors.push_back("record " + std::to_string(picture_.RecordCount) + ": " + message);
  }

  void CreatePen(const Fields& f) {
    if (f.U32(4) != kPenSolid) Error("a pen that is not solid");
    // The width is stored as a point, x at 8 and y at 12, of which only x counts; that is why the
    // colour follows at 16.
    Create(f.U32(0), TPen{f.Color(16), f.I32(8)});
  }

  void CreateBrush(const Fields& f) {
    const std::uint32_t style = f.U32(4);
    if (style != kBrushSolid && style != kBrushNull) Error("a brush neither solid nor null");
    Create(f.U32(0), style == kBrushSolid ? TBrush{f.Color(8), TBrushStyle::bsSolid}
                                          : TBrush{{}, TBrushStyle::bsClear});
  }

  // LOGFONTW after the object index: height, width, escapement,
  // orientation, weight, four bytes of flags and charset, four of
  // precision, quality and pitch, then the face name.
  void CreateFont(const Fields& f) {
    constexpr std::size_t kLogFont = 4;
    FontObject font;
    // A negative LOGFONT height gives the character height without internal leading, so it is
    // negated before the lookup: -24 is looked up as 24 pixels.
    font.Font.Size = PointsOfPixelHeight(-f.I32(kLogFont));
    if (font.Font.Size == 0) Error("a font height of no point size");
    font.Font.Bold = f.I32(kLogFont + 16) == kBoldWeight;
    std::u16string face;
    // A face name shorter than 32 units ends at its zero; the bound stops the loop when none is
    // found.
    for (std::size_t i = 0; i < kFaceNameUnits; ++i) {
      const char16_t unit = f.U16(kLogFont + 28 + 2 * i);
      if (unit == 0) break;
      face += unit;
    }
    font.Font.Name = Utf8Of(face);
    Create(f.U32(0), font);
  }

  void Create(std::uint32_t index, GdiObject object) {
    // An index may be used again once its object has been deleted. A second creation before that
    // is noted, and the newer object replaces the older.
    if (objects_.count(index) != 0) Error("object " + std::to_string(index) + " made twice");
    objects_[index] = std::move(object);
  }

  // Selecting replaces the current tool of the same kind and leaves the other kinds alone. The
  // tool is copied into the state, while selected_ remembers its index for the check on deletion.
  void Select(std::uint32_t index) {
    if (index & kStockObject) {
      // The canvas's only stock object is the null brush; the others are
      // the device context's own, put back at the end.
      const std::uint32_t stock = index & ~kStockObject;
      const std::size_t kind = StockKind(stock);
      // With a stock object in its place, the created object of this kind is no longer selected
      // and may be deleted. The tool itself becomes empty, so drawing after stock pen 7, for
      // example, reports a line without a pen.
      selected_.erase(kind);
      if (kind == kBrushKind) brush_.reset();
      if (kind == kPenKind) pen_.reset();
      if (kind == kFontKind) font_.reset();
      // Has to come after the reset above, which would otherwise clear the null brush again.
      if (stock == kNullBrush) brush_ = TBrush{{}, TBrushStyle::bsClear};
      return;
    }
    const auto it = objects_.find(index);
    if (it == objects_.end())
      return Error("selecting object " + std::to_string(index) + ", unknown");
    selected_[it->second.index()] = index;
    if (const auto* pen = std::get_if<TPen>(&it->second)) pen_ = *pen;
    if (const auto* brush = std::get_if<TBrush>(&it->second)) brush_ = *brush;
    if (const auto* font = std::get_if<FontObject>(&it->second)) font_ = font->Font;
  }

  void Delete(std::uint32_t index) {
    const auto it = objects_.find(index);
    if (it == objects_.end())
      return Error("deleting object " + std::to_string(index) + ", unknown");
    // GDI objects must be deselected before they are deleted. Only the slot of the object's own
    // kind is looked at; the object leaves the table even when the error is noted, so the live
    // count stays true to the deletions.
    const auto kind = selected_.find(it->second.index());
    if (kind != selected_.end() && kind->second == index) {
      Error("deleting object " + std::to_string(index) + " while it is selected");
    }
    objects_.erase(it);
  }

  CanvasOp Op(OpKind kind, TPoint p1, TPoint p2) {
    CanvasOp op;
    op.Kind = kind;
    op.P1 = p1;
    op.P2 = p2;
    return op;
  }

  void LineTo(TPoint to) {
    if (!position_) Error("a line from no position");
    if (!pen_) Error("a line without a pen");
    CanvasOp op = Op(OpKind::Line, position_.value_or(TPoint{}), to);
    op.Pen = pen_.value_or(TPen{});
    picture_.Ops.push_back(Recorded(op));
    // The end becomes the next start, so several lines may follow a single move.
    position_ = to;
  }

  // Boxes as Windows records them: right and bottom inclusive.
  void Shape(OpKind kind, EmfRect box) {
    if (!pen_ || !brush_) Error("a shape without pen or brush");
    // One is added to turn the inclusive edges into the exclusive ones a canvas call takes: a box
    // recorded as 18, 30, 452, 464 was drawn as 18, 30, 453, 465.
    CanvasOp op = Op(kind, {box.Left, box.Top}, {box.Right + 1, box.Bottom + 1});
    op.Pen = pen_.value_or(TPen{});
    op.Brush = brush_.value_or(TBrush{});
    picture_.Ops.push_back(Recorded(op));
  }

  // EMREXTTEXTOUTW: bounds, graphics mode, two scales, then the text:
  // reference point, character count, offset of the string, options, the
  // clipping rectangle and the offset of the advances; offsets count from
  // the record's start, 8 bytes before its parameters.
  void Text(const Fields& f) {
    constexpr std::size_t kText = 28;
    constexpr std::size_t kRecordHead = 8;
    const TPoint reference = f.Point(kText);
    const std::uint32_t count = f.U32(kText + 8);
    const std::uint32_t stringAt = f.U32(kText + 12) - kRecordHead;
    const std::uint32_t dxAt = f.U32(kText + 36);
    if (f.U32(kText + 16) != 0) Error("text options other than none");
    std::u16string units;
    for (std::uint32_t i = 0; i < count; ++i)
      units += static_cast<char16_t>(f.U16(stringAt + 2 * i));
    int width = 0;
    if (dxAt == 0) {
      Error("a text without advances");
    } else {
      // The sum of the advances is the width of the text's cell: eight characters of 10 pixels
      // each put the right edge 80 to the right of the reference point.
      for (std::uint32_t i = 0; i < count; ++i) width += f.I32(dxAt - kRecordHead + 4 * i);
    }
    if (!font_ || !textColor_ || !bkMode_) Error("a text without font, colour or background mode");
    if (bkMode_ == kOpaque && !bkColor_) Error("an opaque text without background colour");
    CanvasOp op = Op(OpKind::Text, reference, {reference.X + width, 0});
    op.Text = Utf8Of(units);
    op.Font = font_.value_or(TFont{});
    op.Font.Color = textColor_.value_or(TColor{});
    // The brush stands for the text's background. A mode never set compares unequal to transparent
    // and takes the solid branch, after the error noted above.
    op.Brush = bkMode_ == kTransparent ? TBrush{{}, TBrushStyle::bsClear}
                                       : TBrush{bkColor_.value_or(TColor{}), TBrushStyle::bsSolid};
    picture_.Ops.push_back(Recorded(op));
  }

  EmfPicture& picture_;
  std::map<std::uint32_t, GdiObject> objects_;
  std::map<std::size_t, std::uint32_t> selected_;  // by the object's kind
  std::optional<TPen> pen_;
  std::optional<TBrush> brush_;
  std::optional<TFont> font_;
  std::optional<TColor> textColor_;
  std::optional<TColor> bkColor_;
  std::optional<std::uint32_t> bkMode_;
  std::optional<TPoint> position_;
};

// Offsets are those of the header record less its 8-byte head, so the signature, at 40 in the
// record, is read at 32. Values are only copied here, not judged.
EmfHeader ReadHeader(const EmfRecord& record, std::vector<std::string>& errors) {
  const Fields f(record, errors);
  EmfHeader header;
  header.Bounds = f.Rect(0);
  header.Frame = f.Rect(16);
  header.Signature = f.U32(32);
  header.Bytes = f.U32(40);
  header.Records = f.U32(44);
  header.Device = f.Size(64);
  header.Millimetres = f.Size(72);
  return header;
}

}  // namespace

// Records before a broken one are kept, but nothing after it is read, because the next start is
// known only from the size of the record before.
std::vector<EmfRecord> SplitRecords(std::string_view bytes, std::vector<std::string>& errors) {
  std::vector<EmfRecord> records;
  std::size_t at = 0;
  while (at < bytes.size()) {
    std::uint32_t head[2];
    if (bytes.size() - at < sizeof head) {
      errors.push_back("a record head cut off");
      break;
    }
    std::memcpy(head, bytes.data() + at, sizeof head);
    // A size counts the head too, so 8 is the smallest allowed. This also guarantees that the loop
    // advances and that the length taken below cannot go negative.
    if (head[1] < sizeof head || head[1] % 4 != 0 || head[1] > bytes.size() - at) {
      errors.push_back("record of type " + std::to_string(head[0]) + " with size " +
                       std::to_string(head[1]));
      break;
    }
    records.push_back({head[0], std::string(bytes.substr(at + 8, head[1] - 8))});
    at += head[1];
  }
  return records;
}

EmfPicture ReadEmf(std::string_view bytes) {
  EmfPicture picture;
  const std::vector<EmfRecord> records = SplitRecords(bytes, picture.Errors);
  if (records.empty() || records.front().Type != kEmrHeader) {
    picture.Errors.push_back("no header record first");
    // Without a header nothing is played, whereas a missing end record is only noted and the
    // picture is still read.
    return picture;
  }
  if (records.back().Type != kEmrEof) picture.Errors.push_back("no end-of-file record last");
  picture.Header = ReadHeader(records.front(), picture.Errors);
  Player player(picture);
  for (const EmfRecord& record : records) {
    player.Play(record);
    ++picture.RecordCount;
  }
  picture.LiveObjects = player.LiveObjects();
  return picture;
}

// Clears what does not affect an operation of its kind, so that a recorded operation and one read
// back compare equal. Applying it again changes nothing, which lets RecordedOps take operations
// from either source.
CanvasOp Recorded(CanvasOp op) {
  switch (op.Kind) {
    case OpKind::Line:
      op.Brush = {};
      op.Font = {};
      break;
    case OpKind::Rectangle:
    case OpKind::Ellipse:
      op.Font = {};
      // The same box whichever corners name it.
      {
        // Both corners are copied first, because assigning P1 would otherwise alter the values P2
        // is worked out from.
        const TPoint a = op.P1;
        const TPoint b = op.P2;
        op.P1 = {std::min(a.X, b.X), std::min(a.Y, b.Y)};
        op.P2 = {std::max(a.X, b.X), std::max(a.Y, b.Y)};
      }
      break;
    case OpKind::Text:
      op.Pen = {};
      // Only the width of a text can be rebuilt from its advances, so the bottom of the cell is
      // left out of the comparison.
      op.P2.Y = 0;
      break;
    case OpKind::Draw:
      break;
  }
  // A clear brush paints nothing, so a colour left over in it must not count as a difference.
  if (op.Brush.Style == TBrushStyle::bsClear) op.Brush.Color = {};
  return op;
}

std::vector<std::string> RecordedOps(const std::vector<CanvasOp>& ops) {
  std::vector<std::string> lines;
  for (const CanvasOp& op : ops) {
    std::ostringstream line;
    line << Recorded(op);
    lines.push_back(line.str());
  }
  return lines;
}

}  // namespace quivendel
