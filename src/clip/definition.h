#pragma once

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "clip/geometry.h"

namespace lockmere {

/// A scene is malformed, or lacks a name or a frame that the rules ask for.
class SceneError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A piece of SVG, together with the props and paints that it refers to.
struct Picture {
  std::string markup;
  std::vector<std::shared_ptr<const std::string>> props;
  std::string source;  ///< "file:line" of the scene that first drew it.
};

struct FrameRange {
  static constexpr int openEnd = std::numeric_limits<int>::max();

  int first = 1;
  int last = openEnd;

  bool contains(int frame) const { return frame >= first && frame <= last; }
};

struct ClipDefinition;

/// One picture or child clip of a clip, and the frames on which it is there.
struct Layer {
  FrameRange frames;
  Transform placement;  ///< Into the clip's coordinates. A child's own pose comes on top of it.
  double alpha = 1;
  std::optional<Rect> crop;  ///< All that is drawn of a picture, in its own coordinates.
  std::variant<std::shared_ptr<const Picture>, std::shared_ptr<const ClipDefinition>> content;
};

/// The text of a text field as placed, and the SVG attributes that it is lettered with.
struct TextField {
  std::string text;
  std::string attributes;
};

/// A clip as its scene places it. Definitions never change; any number of clips share one.
struct ClipDefinition {
  std::string name;
  std::string source;  ///< "file:line"
  int length = 1;
  std::map<std::string, int, std::less<>> labels;
  std::vector<Layer> layers;  ///< From the back to the front.

  Pose pose;
  bool visible = true;
  std::optional<Rect> box;   ///< Where it takes the pointer, beneath its children's boxes.
  std::optional<Rect> mask;  ///< Nothing of the clip is seen or touched outside this.
  std::optional<TextField> field;
  std::vector<int> answer;  ///< Of the lock or puzzle that this clip is.
};

}  // namespace lockmere
