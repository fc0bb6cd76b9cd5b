// A reader of the clock's SVG documents for the tests, needing no Qt: the
// XML split into elements with the attributes they inherit from their
// groups, and the drawing elements turned back into the operations of the
// recording canvas, so that a document compares with what the picture
// drew, operation for operation, with the pen, brush and font of each.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "picture/text_metrics.h"
#include "recording_canvas.h"

namespace quivendel {

struct XmlElement {
  std::string Name;
  std::map<std::string, std::string> Attributes;  // its own over its groups'
  std::string Text;                               // character data, references resolved
};

// Every element but groups, in document order, each with the attributes
// it inherits; the root svg first with its own. Anything that is not
// well-formed XML ends the list with an error.
std::vector<XmlElement> XmlElements(std::string_view document, std::vector<std::string>& errors);

struct SvgPicture {
  std::map<std::string, std::string> Root;  // the svg element's attributes
  // The view box's clip path: its id and its rectangle "x y width height".
  std::string ClipId;
  std::string ClipBox;
  // The drawing as the recording canvas writes it down; only what a
  // document holds is filled in (see SvgRecordedOps).
  std::vector<CanvasOp> Ops;
  // Whatever the reader could not follow: an element outside the clip or
  // off the pixel centres, a colour or font it cannot read, a text cell
  // without its text.
  std::vector<std::string> Errors;
};

// Texts are placed by their baseline: `metrics` gives the ascent that
// takes it back to the cell's top.
SvgPicture ReadSvg(std::string_view document, const TextMetrics& metrics);

// The part of a recorded operation that a document holds: as a metafile's
// (emf_reader.h), and a text without its cell's bottom right, which only a
// filled cell would show.
std::vector<std::string> SvgRecordedOps(const std::vector<CanvasOp>& ops);

}  // namespace quivendel
