/*
 * Turns an SVG text back into canvas operations in two passes. XmlElements cuts the text at its
 * angle brackets and returns a flat list whose elements already carry their groups' attributes.
 * Player walks that list in document order and appends operations to the picture, holding back a
 * filled text cell until its text arrives, so the order of elements matters and Finish has to
 * follow the last Play. Both passes report into the same error list. SvgRecordedOps cuts recorded
 * operations down to what a document can hold, so that both sides compare as strings.
 */
#include "svg_reader.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>

#include "utf8_encoding.h"

namespace quivendel {
namespace {

// Cut off the end of a font-family together with its leading comma, so `Foo, "DejaVu Sans",
// sans-serif` leaves Foo. The quotes match because references are resolved before the comparison.
constexpr std::string_view kFallbacks = R"(, "DejaVu Sans", sans-serif)";
// Compared as text, so another spelling of the same half-pixel shift counts as an error.
constexpr std::string_view kPixelCentres = "matrix(1,0,0,1,0.5,0.5)";

// Character data or an attribute value with its references resolved; a
// "<" or a reference it does not know is an error.
std::string Resolved(std::string_view raw, std::vector<std::string>& errors) {
  std::string out;
  for (std::size_t at = 0; at < raw.size(); ++at) {
    if (raw[at] == '<') errors.push_back("a \"<\" in text or value");
    if (raw[at] != '&') {
      out += raw[at];
      continue;
    }
    // The name lies between the "&" and the next ";". Without a ";" the loop stops, and the rest
    // of the text is dropped along with the error.
    const std::size_t end = raw.find(';', at);
    if (end == std::string_view::npos) {
      errors.push_back("an \"&\" that starts no reference");
      break;
    }
    const std::string_view name = raw.substr(at + 1, end - at - 1);
    if (name == "amp") {
      out += '&';
    } else if (name == "lt") {
      out += '<';
    } else if (name == "gt") {
      out += '>';
    } else if (name == "quot") {
      out += '"';
    } else if (name.starts_with('#') && name.size() > 1) {
      // Only decimal references are read: &#228; gives U+00E4, while in &#xE4; the parse stops at
      // the x and an error is noted.
      std::uint32_t code = 0;
      const auto [ptr, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), code);
      if (ec != std::errc{} || ptr != name.data() + name.size()) {
        errors.push_back("a character reference " + std::string(name));
      }
      AppendUtf8(code, out);
    } else {
      errors.push_back("an unknown reference &" + std::string(name) + ";");
    }
    // Leaves `at` on the ";", which the loop's own increment then steps over.
    at = end;
  }
  return out;
}

bool IsSpace(char c) {
  return c == ' ' || c == '\n' || c == '\t' || c == '\r';
}

// One tag: its name, its attributes, and whether it ends or closes itself.
struct Tag {
  std::string Name;
  std::map<std::string, std::string> Attributes;
  bool Ends = false;
  bool SelfClosing = false;
};

// Takes what stands between "<" and ">". The slashes come off first, so that neither ends up in
// the name or in an attribute. An attribute that cannot be delimited gives nullopt, at which
// XmlElements stops; a repeated attribute or a missing space is only noted, as the reader still
// knows where to go on.
std::optional<Tag> ReadTag(std::string_view inside, std::vector<std::string>& errors) {
  Tag tag;
  if (inside.starts_with('/')) {
    tag.Ends = true;
    inside.remove_prefix(1);
  }
  if (inside.ends_with('/')) {
    tag.SelfClosing = true;
    inside.remove_suffix(1);
  }
  std::size_t at = 0;
  while (at < inside.size() && !IsSpace(inside[at])) ++at;
  tag.Name = std::string(inside.substr(0, at));
  while (true) {
    while (at < inside.size() && IsSpace(inside[at])) ++at;
    if (at == inside.size()) break;
    const std::size_t equals = inside.find('=', at);
    // The bound is tested before the character after "=" is read, so a tag ending in "=" is
    // malformed and not an access past the end.
    if (equals == std::string_view::npos || equals + 1 >= inside.size() ||
        inside[equals + 1] != '"') {
      errors.push_back("a malformed attribute in <" + tag.Name + ">");
      return std::nullopt;
    }
    const std::size_t close = inside.find('"', equals + 2);
    if (close == std::string_view::npos) {
      errors.push_back("an unterminated attribute in <" + tag.Name + ">");
      return std::nullopt;
    }
    const std::string name(inside.substr(at, equals - at));
    if (tag.Attributes.count(name) != 0) errors.push_back("attribute " + name + " twice");
    // A repeated attribute overwrites the earlier value after its error is noted.
    tag.Attributes[name] = Resolved(inside.substr(equals + 2, close - equals - 2), errors);
    at = close + 1;
    if (at < inside.size() && !IsSpace(inside[at])) {
      errors.push_back("no space after an attribute in <" + tag.Name + ">");
    }
  }
  return tag;
}

// Numbers as the document writes them; NaN for anything else.
double NumberOf(const std::string& text) {
  double value = 0;
  // from_chars ignores the locale and accepts neither a leading blank nor a plus sign. Comparing
  // ptr with the end rejects trailing text, so "12px" gives NaN and not 12.
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc{} || ptr != text.data() + text.size()) return std::nan("");
  return value;
}

// The document's drawing elements played back onto the recording
// canvas's operations.
class Player {
 public:
  // Both references are kept, so the picture and the metrics have to outlive the player.
  Player(SvgPicture& picture, const TextMetrics& metrics) : picture_(picture), metrics_(metrics) {}

  // The list is flat, so the clip's rectangle is known only by its place: it is the first rect
  // after a clipPath with an id. Once ClipBox is filled, later rects are drawings. The clipPath
  // has to come before the drawing elements, because Draw compares their clip-path with ClipId.
  void Play(const XmlElement& e) {
    if (e.Name == "svg") {
      picture_.Root = e.Attributes;
    } else if (e.Name == "clipPath") {
      picture_.ClipId = Value(e, "id");
    } else if (e.Name == "rect" && !picture_.ClipId.empty() && picture_.ClipBox.empty()) {
      picture_.ClipBox =
          Value(e, "x") + " " + Value(e, "y") + " " + Value(e, "width") + " " + Value(e, "height");
    } else if (e.Name == "title" || e.Name == "defs") {
    } else {
      Draw(e);
    }
  }

  // Catches a cell that is the last drawing element; for a cell followed by something other than a
  // text, Draw reports the same error.
  void Finish() {
    if (cell_) Error("a text cell without its text");
  }

 private:
  // The prefix comes from the last call of Draw: "<rect> 3: " means the third element handed to
  // Draw. Errors noted before the first one read "<> 0: ".
  void Error(const std::string& message) {
    picture_.Errors.push_back("<" + current_ + "> " + std::to_string(count_) + ": " + message);
  }

  // A missing attribute is noted and read as empty. Callers that need a number or a colour then
  // fail on the empty text and add an error of their own.
  std::string Value(const XmlElement& e, const std::string& name) {
    const auto it = e.Attributes.find(name);
    if (it == e.Attributes.end()) {
      Error("no " + name);
      return {};
    }
    return it->second;
  }

  // `shift` is added before the test for a whole number, so that an attribute on a half pixel can
  // be read: x="9.5" with shift 0.5 gives 10. Failure is noted and gives 0.
  int Integer(const XmlElement& e, const std::string& name, double shift = 0) {
    const double value = NumberOf(Value(e, name)) + shift;
    // Written as a negated "less than" so that NaN, for which every comparison is false, lands in
    // the error branch too. The tolerance absorbs rounding in sums with a fractional shift.
    if (!(std::abs(value - std::round(value)) < 1e-9)) {
      Error(name + " " + Value(e, name) + " is not on the pixel grid");
      return 0;
    }
    return static_cast<int>(std::lround(value));
  }

  // Accepts only "#" and six hexadecimal digits; the ptr check rejects "#12345g", where parsing
  // stops early.
  std::optional<TColor> Colour(const std::string& text) {
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    unsigned value = 0;
    const auto [ptr, ec] = std::from_chars(text.data() + 1, text.data() + 7, value, 16);
    if (ec != std::errc{} || ptr != text.data() + 7) return std::nullopt;
    // The casts keep the low byte: #1A2B3C gives 0x1A after the shift by 16, 0x1A2B cut to 0x2B
    // after the shift by 8, and 0x3C.
    return TColor{static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                  static_cast<std::uint8_t>(value)};
  }

  TColor ColourOf(const XmlElement& e, const std::string& name) {
    const std::optional<TColor> colour = Colour(Value(e, name));
    if (!colour) Error(name + " " + Value(e, name) + " is no colour");
    return colour.value_or(TColor{});
  }

  TPen PenOf(const XmlElement& e) { return {ColourOf(e, "stroke"), Integer(e, "stroke-width")}; }

  // "none" is tested first, since ColourOf would report it as no colour.
  TBrush FillOf(const XmlElement& e) {
    if (Value(e, "fill") == "none") return {{}, TBrushStyle::bsClear};
    return {ColourOf(e, "fill"), TBrushStyle::bsSolid};
  }

  TFont FontOf(const XmlElement& e) {
    TFont font;
    std::string family = Value(e, "font-family");
    if (!family.ends_with(kFallbacks)) Error("font-family " + family + " without the fallbacks");
    // The min keeps the subtraction from wrapping when the family is shorter than the fallbacks;
    // the name is then empty and the error above is already noted.
    font.Name = family.substr(0, family.size() - std::min(family.size(), kFallbacks.size()));
    // The document gives the size in pixels, while the font holds points.
    font.Size = PointsOfPixelHeight(Integer(e, "font-size"));
    const std::string weight = Value(e, "font-weight");
    if (weight != "700" && weight != "400") Error("font-weight " + weight);
    font.Bold = weight == "700";
    font.Color = ColourOf(e, "fill");
    return font;
  }

  CanvasOp Op(OpKind kind, TPoint p1, TPoint p2) {
    CanvasOp op;
    op.Kind = kind;
    op.P1 = p1;
    op.P2 = p2;
    return op;
  }

  // Sets the name and number that Error prints before anything is checked. A failed check is noted
  // and the element is still drawn, so one fault does not shift the operations that follow. The
  // clip-path and transform may come from a group, as XmlElements has merged them in.
  void Draw(const XmlElement& e) {
    current_ = e.Name;
    ++count_;
    if (Value(e, "clip-path") != "url(#" + picture_.ClipId + ")") {
      Error("not clipped to the view box");
    }
    if (Value(e, "transform") != kPixelCentres) Error("not at the pixel centres");
    if (cell_ && e.Name != "text") Error("a text cell without its text");
    if (e.Name == "polyline") return Line(e);
    if (e.Name == "rect") return Rect(e);
    if (e.Name == "circle" || e.Name == "ellipse") return Ellipse(e);
    if (e.Name == "text") return Text(e);
    Error("an element the clock does not draw");
  }

  // Reads exactly two points: "10,20 30,40" becomes P1 {10,20} and P2 {30,40}. A third word lands
  // in `rest` and is an error. Coordinates are whole because the half pixel sits in the transform.
  void Line(const XmlElement& e) {
    std::istringstream points(Value(e, "points"));
    std::string from, to, rest;
    points >> from >> to >> rest;
    const auto point = [this](const std::string& text) {
      const std::size_t comma = text.find(',');
      const double x = NumberOf(text.substr(0, comma));
      // Without a comma y is NaN, which the comparison below turns into an error.
      const double y = comma == std::string::npos ? std::nan("") : NumberOf(text.substr(comma + 1));
      if (!(x == std::round(x) && y == std::round(y))) Error("a point " + text);
      return TPoint{static_cast<int>(x), static_cast<int>(y)};
    };
    if (to.empty() || !rest.empty()) Error("a polyline of other than two points");
    if (Value(e, "fill") != "none") Error("a filled line");
    if (Value(e, "stroke-linecap") != "butt") Error("a line with caps");
    CanvasOp op = Op(OpKind::Line, point(from), point(to));
    op.Pen = PenOf(e);
    picture_.Ops.push_back(op);
  }

  // Outlines run through the centres of the box's outermost pixels.
  CanvasOp Box(OpKind kind, int left, int top, int width, int height) {
    // The added 1 makes the far corner exclusive: left 10 and width 4 cover the pixels 10 to 14,
    // so the right edge is 15.
    return Op(kind, {left, top}, {left + width + 1, top + height + 1});
  }

  void Rect(const XmlElement& e) {
    // A rect without an outline is the background of a text. It gives no operation of its own;
    // Text folds it into the brush and P2 of the next text.
    if (Value(e, "stroke") == "none") {
      cell_ = e;
      return;
    }
    CanvasOp op = Box(OpKind::Rectangle, Integer(e, "x"), Integer(e, "y"), Integer(e, "width"),
                      Integer(e, "height"));
    op.Pen = PenOf(e);
    op.Brush = FillOf(e);
    picture_.Ops.push_back(op);
  }

  void Ellipse(const XmlElement& e) {
    const bool circle = e.Name == "circle";
    const double rx = NumberOf(Value(e, circle ? "r" : "rx"));
    const double ry = NumberOf(Value(e, circle ? "r" : "ry"));
    const double cx = NumberOf(Value(e, "cx"));
    const double cy = NumberOf(Value(e, "cy"));
    // Both sides are true for a circle that has rx and both are false for an ellipse that lacks
    // it, so equality means the wrong kind of radius.
    if (circle == (e.Attributes.count("rx") != 0)) Error("a circle with rx or an ellipse without");
    // The corners have to be whole, not the centre or the radii: cx 10.5 and r 4.5 give left 6 and
    // width 9, and Box puts the right edge at 16.
    const auto whole = [this](double v) {
      if (!(v == std::round(v))) Error("a box corner off the pixel grid");
      return static_cast<int>(v);
    };
    CanvasOp op =
        Box(OpKind::Ellipse, whole(cx - rx), whole(cy - ry), whole(2 * rx), whole(2 * ry));
    if (circle && rx != ry) Error("a circle of two radii");
    op.Pen = PenOf(e);
    op.Brush = FillOf(e);
    picture_.Ops.push_back(op);
  }

  void Text(const XmlElement& e) {
    if (Value(e, "stroke") != "none") Error("a text with an outline");
    if (Value(e, "xml:space") != "preserve") Error("a text whose spaces a reader may fold");
    CanvasOp op = Op(OpKind::Text, {}, {});
    op.Text = e.Text;
    op.Font = FontOf(e);
    // The font has to be read first, as the ascent depends on it. With an ascent of 11, a baseline
    // at y 30.5 gives the top 30.5 + 0.5 - 11 = 20.
    op.P1 = {Integer(e, "x", 0.5), Integer(e, "y", 0.5 - metrics_.Ascent(op.Font))};
    op.Brush = {{}, TBrushStyle::bsClear};
    if (cell_) {
      if (Integer(*cell_, "x", 0.5) != op.P1.X || Integer(*cell_, "y", 0.5) != op.P1.Y) {
        Error("a text cell elsewhere than its text");
      }
      op.Brush = {ColourOf(*cell_, "fill"), TBrushStyle::bsSolid};
      // No extra 1 as in Box, since a fill without outline ends at its width: P1.X 10 and width 20
      // give P2.X 30.
      op.P2 = {op.P1.X + Integer(*cell_, "width"), op.P1.Y + Integer(*cell_, "height")};
      // Emptied once used, so that the next text does not take over this background.
      cell_.reset();
    }
    picture_.Ops.push_back(op);
  }

  SvgPicture& picture_;
  const TextMetrics& metrics_;
  std::optional<XmlElement> cell_;  // a filled text cell waiting for its text
  std::string current_;
  int count_ = 0;
};

}  // namespace

std::vector<XmlElement> XmlElements(std::string_view document, std::vector<std::string>& errors) {
  std::vector<XmlElement> out;
  std::vector<std::string> open;
  // Starts with an empty map so that back() is valid outside every group. An entry is pushed and
  // popped together with a "g" in `open`, so this first one stays.
  std::vector<std::map<std::string, std::string>> groups{{}};
  std::optional<std::size_t> text;  // the element whose character data comes next
  std::size_t at = 0;
  if (document.starts_with("<?xml")) at = document.find("?>") + 2;
  while (at < document.size()) {
    const std::size_t lt = document.find('<', at);
    // With no "<" left, lt is npos and substr clamps the huge length to the end of the document.
    const std::string_view data = document.substr(at, lt - at);
    if (text) {
      // Added unfiltered, so blanks within a text survive; elsewhere only non-blank data is an
      // error.
      out[*text].Text += Resolved(data, errors);
    } else if (data.find_first_not_of(" \n\t\r") != std::string_view::npos) {
      errors.push_back("character data outside a text: " + std::string(data));
    }
    if (lt == std::string_view::npos) break;
    const std::size_t gt = document.find('>', lt);
    if (gt == std::string_view::npos) {
      errors.push_back("a tag that does not end");
      break;
    }
    const std::optional<Tag> tag = ReadTag(document.substr(lt + 1, gt - lt - 1), errors);
    at = gt + 1;
    if (!tag) break;
    if (tag->Ends) {
      if (open.empty() || open.back() != tag->Name) {
        errors.push_back("</" + tag->Name + "> closes " + (open.empty() ? "nothing" : open.back()));
        break;
      }
      if (tag->Name == "g") groups.pop_back();
      open.pop_back();
      text.reset();
      continue;
    }
    // Starts from the innermost group, whose map already includes the groups around it, and lets
    // the element's own attributes overwrite. The svg element starts from nothing.
    std::map<std::string, std::string> attributes =
        tag->Name == "svg" ? std::map<std::string, std::string>{} : groups.back();
    for (const auto& [name, value] : tag->Attributes) attributes[name] = value;
    if (tag->Name == "g") {
      if (!tag->SelfClosing) {
        groups.push_back(attributes);
        open.push_back("g");
      }
      continue;
    }
    out.push_back({tag->Name, attributes, {}});
    text.reset();
    if (!tag->SelfClosing) {
      open.push_back(tag->Name);
      // An index and not a pointer, since `out` may reallocate as it grows. A child element or an
      // end tag clears it, so only data directly after the start tag is kept.
      text = out.size() - 1;
    }
  }
  // Also reached after a break, so a broken tag inside an open element yields this error besides
  // its own.
  if (!open.empty()) errors.push_back("<" + open.back() + "> not closed");
  if (out.empty() || out.front().Name != "svg") errors.push_back("no svg element first");
  return out;
}

SvgPicture ReadSvg(std::string_view document, const TextMetrics& metrics) {
  SvgPicture picture;
  // XML errors go into the same list as the player's and therefore stand before them.
  const std::vector<XmlElement> elements = XmlElements(document, picture.Errors);
  Player player(picture, metrics);
  for (const XmlElement& e : elements) player.Play(e);
  player.Finish();
  return picture;
}

std::vector<std::string> SvgRecordedOps(const std::vector<CanvasOp>& ops) {
  std::vector<std::string> lines;
  // Copies each operation, because the fields a document cannot hold are reset below to the
  // defaults that Player leaves in them.
  for (CanvasOp op : ops) {
    // Both corners are saved first, as P1 is overwritten before P2 is computed: {15,8} and {10,2}
    // become {10,2} and {15,8}.
    const TPoint a = op.P1;
    const TPoint b = op.P2;
    switch (op.Kind) {
      case OpKind::Line:
        op.Brush = {};
        op.Font = {};
        break;
      case OpKind::Rectangle:
      case OpKind::Ellipse:
        op.Font = {};
        // The same box whichever corners name it.
        op.P1 = {std::min(a.X, b.X), std::min(a.Y, b.Y)};
        op.P2 = {std::max(a.X, b.X), std::max(a.Y, b.Y)};
        break;
      case OpKind::Text:
        op.Pen = {};
        // Without a filled cell the document holds no far corner, and Text leaves P2 at its
        // default.
        if (op.Brush.Style == TBrushStyle::bsClear) op.P2 = {};
        break;
      case OpKind::Draw:
        break;
    }
    // fill="none" carries no colour, so a colour recorded under a clear brush must not count as a
    // difference.
    if (op.Brush.Style == TBrushStyle::bsClear) op.Brush.Color = {};
    std::ostringstream line;
    line << op;
    lines.push_back(line.str());
  }
  return lines;
}

}  // namespace quivendel
