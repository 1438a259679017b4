/*
 * Stores props from SVG sheets by id and bundles with each drawing the props it needs. addSheet
 * fills the shelf and picture follows the drawing's references through it, so sheets must be added
 * before the drawings that use them.
 */
#include "scene/prop_shelf.h"

#include <algorithm>

#include "scene/markup.h"

namespace lockmere {
namespace {

constexpr int depthOfProps = 2;  // <svg><defs><g id="prop">

}  // namespace

void PropShelf::addSheet(std::string_view svg, const std::string& name) {
  for (Element& element : elementsOf(svg, depthOfProps, name)) {
    const std::string source = name + ':' + std::to_string(element.line);
    if (element.id.empty()) throw SceneError(source + ": a prop needs an id");
    // find also asks the kit, so a scene cannot redraw a prop under an id of the kit.
    if (const Prop* other = find(element.id)) {
      throw SceneError(source + ": '" + element.id + "' is already drawn at " + other->source);
    }
    // A reference to an id inside the prop needs no other prop, as it travels with the markup.
    std::erase_if(element.references, [&](const std::string& id) {
      return std::ranges::count(element.innerIds, id) > 0;
    });
    props_[element.id] = {std::make_shared<std::string>(element.text),
                          std::move(element.references), source};
  }
}

std::shared_ptr<const Picture> PropShelf::picture(const std::string& markup,
                                                  const std::string& source) {
  if (const auto known = pictures_.find(markup); known != pictures_.end()) return known->second;

  auto picture = std::make_shared<Picture>(Picture{.markup = markup, .source = source});
  const std::vector<Element> elements = elementsOf(markup, 0, source + ": drawing");
  std::set<std::string> gathered;
  // All ids of the drawing must be known first, since an element may refer to one that a later
  // element defines.
  for (const Element& element : elements) {
    gathered.insert(element.innerIds.begin(), element.innerIds.end());
  }
  for (const Element& element : elements) {
    for (const std::string& id : element.references) gather(id, source, gathered, *picture);
  }
  return pictures_[markup] = std::move(picture);
}

const PropShelf::Prop* PropShelf::find(const std::string& id) const {
  if (const auto own = props_.find(id); own != props_.end()) return &own->second;
  return kit_ ? kit_->find(id) : nullptr;
}

void PropShelf::gather(const std::string& id, const std::string& user,
                       std::set<std::string>& gathered, Picture& picture) const {
  // Marked before its references are followed, so that two props naming each other end the
  // recursion and a shared prop is added once.
  if (!gathered.insert(id).second) return;
  const Prop* prop = find(id);
  if (!prop) throw SceneError(user + ": there is no prop '" + id + "'");
  picture.props.push_back(prop->markup);
  for (const std::string& inner : prop->references) gather(inner, prop->source, gathered, picture);
}

}  // namespace lockmere
