#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lockmere {

/// One element of a piece of SVG, with everything inside it.
struct Element {
  std::string id;
  std::string_view text;
  int line = 1;
  std::vector<std::string> references;  ///< The ids named by href="#id" and url(#id).
  std::vector<std::string> innerIds;    ///< The ids that it and its descendants define.
};

/// The elements that lie `depth` levels deep in some SVG; 0 gives the outermost ones.
/// Throws a SceneError that begins "`name`:line" if the markup is not well formed.
std::vector<Element> elementsOf(std::string_view markup, int depth, const std::string& name);

}  // namespace lockmere
