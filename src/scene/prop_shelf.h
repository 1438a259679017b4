#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "clip/definition.h"

namespace lockmere {

/// The props and paints that a scene can draw with: the elements in the <defs> of some SVG sheets,
/// by id. A scene's own shelf falls back on the kit's.
class PropShelf {
 public:
  explicit PropShelf(const PropShelf* kit = nullptr) : kit_(kit) {}

  void addSheet(std::string_view svg, const std::string& name);

  /// A picture of some SVG, with everything that it refers to. Equal markup gives the same picture.
  std::shared_ptr<const Picture> picture(const std::string& markup, const std::string& source);

 private:
  struct Prop {
    std::shared_ptr<const std::string> markup;
    std::vector<std::string> references;
    std::string source;
  };

  const Prop* find(const std::string& id) const;
  void gather(const std::string& id, const std::string& user, std::set<std::string>& gathered,
              Picture& picture) const;

  const PropShelf* kit_;
  std::map<std::string, Prop> props_;
  std::unordered_map<std::string, std::shared_ptr<const Picture>> pictures_;
};

}  // namespace lockmere
