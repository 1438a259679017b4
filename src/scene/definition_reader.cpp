/*
 * Walks a table on Lua's stack recursively and builds a ClipDefinition from it. readClip wraps the
 * outermost table in a Node, clipOf fills in the clip's own fields, and addLayers and addLayer go
 * depth first through the children, flattening groups into the clip's list of layers. Picture
 * numbers come from pushPicture and are turned back into pictures by addLayer, so both must use
 * the same reader.
 */
#include "scene/definition_reader.h"

#include <lua.hpp>

#include <algorithm>
#include <optional>

namespace lockmere {

/// The table on top of Lua's stack, for as long as it is being read. It pops the table afterwards.
class DefinitionReader::Node {
 public:
  Node(lua_State* lua, std::string outerSource)
      : lua_(lua), index_(lua_gettop(lua)), source_(std::move(outerSource)) {
    // A child's table lies on the stack right above its parent's, so the index grows by one with
    // each level and measures the depth. The limit also ends the recursion into a table that
    // contains itself.
    if (lua_checkstack(lua, 4) == 0 || index_ > deepestNesting) fail("is nested too deeply");
    if (!lua_istable(lua, index_)) {
      fail(std::string("expected a clip, group or picture, found ") + luaL_typename(lua, index_));
    }
    source_ = text("source").value_or(source_);
  }
  ~Node() { lua_settop(lua_, index_ - 1); }
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  const std::string& source() const { return source_; }
  [[noreturn]] void fail(const std::string& fault) const {
    throw SceneError(source_ + ": " + fault);
  }

  template <typename Visitor>
  void forEachChild(Visitor visitor) const {
    for (lua_Unsigned i = 1; i <= lua_rawlen(lua_, index_); ++i) {
      lua_rawgeti(lua_, index_, static_cast<lua_Integer>(i));
      visitor(Node(lua_, source_));
    }
  }

  std::optional<std::string> text(const char* key) const {
    std::optional<std::string> text;
    if (lua_getfield(lua_, index_, key) != LUA_TNIL) {
      // A number passes too, and lua_tostring converts only the copy on the stack, not the field
      // in the table.
      if (lua_isstring(lua_, -1) == 0) fail(std::string(key) + " must be a text");
      text = lua_tostring(lua_, -1);
    }
    lua_pop(lua_, 1);
    return text;
  }

  bool isOff(const char* key) const {
    // Only an explicit false counts; a missing field or any other value leaves it on.
    const bool off =
        lua_getfield(lua_, index_, key) == LUA_TBOOLEAN && lua_toboolean(lua_, -1) == 0;
    lua_pop(lua_, 1);
    return off;
  }

  /// A number or a list of numbers, as a list of `fewest` to `most`; empty when it is not given.
  std::vector<double> numbers(const char* key, std::size_t fewest, std::size_t most) const {
    std::vector<double> numbers;
    const int type = lua_getfield(lua_, index_, key);
    if (type == LUA_TTABLE) {
      for (lua_Unsigned i = 1; i <= lua_rawlen(lua_, -1); ++i) {
        lua_rawgeti(lua_, -1, static_cast<lua_Integer>(i));
        numbers.push_back(popNumber(key));
      }
      lua_pop(lua_, 1);
    } else if (type == LUA_TNIL) {
      lua_pop(lua_, 1);
      return numbers;
    } else {
      numbers.push_back(popNumber(key));
    }
    // An empty list is refused here whenever `fewest` is at least 1, so callers can take an empty
    // result to mean that the field is missing.
    if (numbers.size() < fewest || numbers.size() > most) {
      fail(std::string(key) + " cannot have " + std::to_string(numbers.size()) + " values");
    }
    return numbers;
  }

  double number(const char* key, double otherwise) const {
    const auto values = numbers(key, 1, 1);
    return values.empty() ? otherwise : values[0];
  }

  std::optional<Rect> rect(const char* key) const {
    const auto values = numbers(key, 4, 4);
    if (values.empty()) return std::nullopt;
    return Rect{values[0], values[1], values[2], values[3]};
  }

  Pose pose() const {
    Pose pose{.rotation = number("rotate", 0), .alpha = number("alpha", 1)};
    if (const auto at = numbers("at", 2, 2); !at.empty()) {
      pose.x = at[0];
      pose.y = at[1];
    }
    if (const auto scale = numbers("scale", 1, 2); !scale.empty()) {
      // A single number is both front and back: scale = 2 gives 2 and 2, {2, 3} gives 2 for x and
      // 3 for y.
      pose.scaleX = scale.front();
      pose.scaleY = scale.back();
    }
    return pose;
  }

  FrameRange frames() const {
    const auto range = numbers("frames", 1, 2);
    if (range.empty()) return {};
    if (range.front() < 1 || range.back() < range.front()) fail("frames must be {first, last}");
    // Clamped while still a double, since casting a number too large for an int is undefined.
    const auto frame = [](double n) {
      return static_cast<int>(std::min<double>(n, FrameRange::openEnd));
    };
    return {frame(range.front()), frame(range.back())};
  }

  std::map<std::string, int, std::less<>> labels() const {
    std::map<std::string, int, std::less<>> labels;
    if (lua_getfield(lua_, index_, "labels") == LUA_TTABLE) {
      for (lua_pushnil(lua_); lua_next(lua_, -2) != 0;) {
        const int frame = static_cast<int>(popNumber("labels"));
        // lua_next needs the key unchanged. lua_tostring would turn a number key into a string in
        // place and upset the walk, so the type is checked first.
        if (lua_type(lua_, -1) != LUA_TSTRING) fail("labels must be { name = frame }");
        labels[lua_tostring(lua_, -1)] = frame;
      }
    }
    lua_pop(lua_, 1);
    return labels;
  }

 private:
  static constexpr int deepestNesting = 100;

  double popNumber(const char* key) const {
    if (lua_type(lua_, -1) != LUA_TNUMBER) fail(std::string(key) + " must be made of numbers");
    const double number = lua_tonumber(lua_, -1);
    lua_pop(lua_, 1);
    return number;
  }

  lua_State* lua_;
  int index_;
  std::string source_;
};

void DefinitionReader::pushPicture(std::shared_ptr<const Picture> picture) {
  // The number is the picture's index, taken before push_back: the first picture gets 0. Pictures
  // are never removed, so numbers in tables that Lua keeps stay valid.
  lua_pushinteger(lua_, static_cast<lua_Integer>(pictures_.size()));
  pictures_.push_back(std::move(picture));
}

std::shared_ptr<const ClipDefinition> DefinitionReader::readClip(const std::string& file) {
  const Node node(lua_, file + ":1");
  if (node.text("kind") != "clip") node.fail("the scene must return a clip");
  return clipOf(node);
}

std::shared_ptr<const ClipDefinition> DefinitionReader::clipOf(const Node& node) {
  auto clip = std::make_shared<ClipDefinition>(ClipDefinition{
      .name = node.text("name").value_or(""),
      .source = node.source(),
      .length = static_cast<int>(node.number("length", 1)),
      .labels = node.labels(),
      .pose = node.pose(),
      .visible = !node.isOff("visible"),
      .box = node.rect("box"),
      .mask = node.rect("mask"),
  });
  if (const auto attributes = node.text("lettering")) {
    clip->field = {node.text("text").value_or(""), *attributes};
  }
  for (const double value : node.numbers("answer", 1, 100)) {
    clip->answer.push_back(static_cast<int>(value));
  }
  for (const auto& [label, frame] : clip->labels) clip->length = std::max(clip->length, frame);
  addLayers(node, Layer{}, *clip);
  return clip;
}

void DefinitionReader::addLayers(const Node& node, const Layer& around, ClipDefinition& clip) {
  node.forEachChild([&](const Node& child) { addLayer(child, around, clip); });
}

void DefinitionReader::addLayer(const Node& node, Layer layer, ClipDefinition& clip) {
  const FrameRange own = node.frames();
  // Both ranges must hold, so they are intersected: {5, 20} around {1, 10} leaves {5, 10}. `layer`
  // is a copy, so siblings do not see the change.
  layer.frames = {std::max(layer.frames.first, own.first), std::min(layer.frames.last, own.last)};
  // An open-ended range needs the clip to reach only its first frame: {5, openEnd} asks for 5, {5,
  // 20} for 20.
  clip.length = std::max(clip.length, own.last == FrameRange::openEnd ? own.first : own.last);

  const std::string kind = node.text("kind").value_or("group");
  if (kind == "clip") {
    // clipOf stores the clip's pose in its definition, so it is not multiplied into the placement
    // here as well.
    layer.content = clipOf(node);
    clip.layers.push_back(std::move(layer));
    return;
  }
  const Pose pose = node.pose();
  layer.placement = layer.placement * pose.transform();
  layer.alpha *= pose.alpha;
  if (kind == "group") return addLayers(node, layer, clip);

  const double picture = node.number("picture", -1);
  // Checked as a double, because casting a negative or huge one to an index is undefined. A table
  // of unknown kind without a picture ends here too, by way of -1.
  if (picture < 0 || picture >= static_cast<double>(pictures_.size())) node.fail("is no picture");
  layer.crop = node.rect("crop");
  layer.content = pictures_[static_cast<std::size_t>(picture)];
  clip.layers.push_back(std::move(layer));
}

}  // namespace lockmere
