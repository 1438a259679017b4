#pragma once

#include <memory>
#include <string>
#include <vector>

#include "clip/definition.h"

struct lua_State;

namespace lockmere {

/// Turns the tables that the scene language builds into clip definitions. A table is a `clip`, a
/// `picture`, or a `group`, which has no timeline of its own and dissolves into the clip around it.
class DefinitionReader {
 public:
  explicit DefinitionReader(lua_State* lua) : lua_(lua) {}

  /// Keeps a picture, and pushes the number by which a table refers to it.
  void pushPicture(std::shared_ptr<const Picture> picture);

  /// Reads the clip on top of Lua's stack, which came from `file`.
  std::shared_ptr<const ClipDefinition> readClip(const std::string& file);

 private:
  class Node;

  std::shared_ptr<const ClipDefinition> clipOf(const Node& node);
  void addLayers(const Node& node, const Layer& around, ClipDefinition& clip);
  void addLayer(const Node& node, Layer layer, ClipDefinition& clip);

  lua_State* lua_;
  std::vector<std::shared_ptr<const Picture>> pictures_;
};

}  // namespace lockmere
