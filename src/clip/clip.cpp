/*
 * Steps a clip through its timeline and keeps its child clips in line with the frame shown. A
 * change of frame goes through arriveAt, which sets the frame, creates or retires the layer
 * children and then runs the scripts bound to that frame, so a script finds its frame's children
 * in place. A child that leaves moves to its parent's departed list, which keeps plain references
 * to it valid until releaseDeparted. Lookups by path see only the children present at that moment.
 */
#include "clip/clip.h"

#include <algorithm>
#include <charconv>

namespace lockmere {
namespace {

std::string escapedForSvg(std::string_view text) {
  std::string escaped;
  for (const char letter : text) {
    if (letter == '&') {
      escaped += "&amp;";
    } else if (letter == '<') {
      escaped += "&lt;";
    } else {
      escaped += letter;
    }
  }
  return escaped;
}

}  // namespace

std::string numberedName(std::string_view prefix, int number) {
  return std::string(prefix) + std::to_string(number);
}

// definition_ is declared first in the class, so the later initialisers can read it although the
// parameter has been moved from. Placing the children constructs theirs in turn, so the whole tree
// of first frames exists on return.
Clip::Clip(std::shared_ptr<const ClipDefinition> definition, Clip* parent)
    : definition_(std::move(definition)),
      parent_(parent),
      name_(definition_->name),
      placed_(definition_->layers.size()),
      pose_(definition_->pose),
      visible_(definition_->visible) {
  if (definition_->field) setText(definition_->field->text);
  placeChildren();
}

int Clip::number() const {
  // "object23" has its last non-digit at 5, so the digits start at 6. For a name of digits alone
  // npos + 1 wraps to 0; with no digits, or too many for an int, from_chars leaves number at 0.
  const std::size_t digits = name_.find_last_not_of("0123456789") + 1;
  int number = 0;
  std::from_chars(name_.data() + digits, name_.data() + name_.size(), number);
  return number;
}

std::string Clip::path() const {
  if (!parent_) return {};
  const std::string outer = parent_->path();
  return outer.empty() || name_.empty() ? outer + name_ : outer + '.' + name_;
}

const std::vector<int>& Clip::answer(std::size_t size) const {
  if (definition_->answer.size() != size) {
    fail("needs an answer of " + std::to_string(size) + " values");
  }
  return definition_->answer;
}

std::vector<Clip*> Clip::children() const {
  std::vector<Clip*> children;
  for (const auto* list : {&placed_, &added_}) {
    for (const auto& child : *list) {
      if (child) children.push_back(child.get());
    }
  }
  return children;
}

Clip* Clip::find(std::string_view path) const {
  const std::size_t dot = path.find('.');
  for (Clip* child : children()) {
    // The first fitting child decides: if the rest of the path is not inside it, later children of
    // the same name are not tried.
    if (child->name_ == path.substr(0, dot)) {
      return dot == std::string_view::npos ? child : child->find(path.substr(dot + 1));
    }
    if (Clip* inside = child->name_.empty() ? child->find(path) : nullptr) return inside;
  }
  return nullptr;
}

Clip& Clip::operator[](std::string_view path) const {
  Clip* found = find(path);
  if (!found) fail("has no '" + std::string(path) + "' on frame " + std::to_string(frame_));
  return *found;
}

std::vector<Clip*> Clip::numbered(std::string_view prefix, int first, int last) const {
  std::vector<Clip*> clips;
  for (int n = first; n <= last; ++n) clips.push_back(&(*this)[numberedName(prefix, n)]);
  return clips;
}

bool Clip::isPresent() const {
  return !hasLeft_ && (!parent_ || parent_->isPresent());
}

Clip& Clip::add(std::shared_ptr<const ClipDefinition> definition, std::string name) {
  Clip& child = *added_.emplace_back(std::make_shared<Clip>(std::move(definition), this));
  child.name_ = std::move(name);
  return child;
}

void Clip::remove(Clip& child) {
  // Holds the child past the erase, which may drop the last other reference to it. A clip that is
  // not in added_ is left as it is.
  std::shared_ptr<Clip> kept = child.shared_from_this();
  if (std::erase(added_, kept) > 0) retire(std::move(kept));
}

void Clip::releaseDeparted() {
  departed_.clear();
}

std::string_view Clip::label() const {
  for (const auto& [label, frame] : definition_->labels) {
    if (frame == frame_) return label;
  }
  return {};
}

int Clip::frameOf(std::string_view label) const {
  const auto found = definition_->labels.find(label);
  if (found == definition_->labels.end()) fail("has no label '" + std::string(label) + "'");
  return found->second;
}

void Clip::show(int frame) {
  // Cleared before the arrival, so that a script on the frame can start playing again with
  // playFrom.
  playing_ = false;
  arriveAt(frame);
}

void Clip::nextFrame() {
  show(std::min(frame_ + 1, length()));
}

void Clip::cycle() {
  show(frame_ % length() + 1);
}

void Clip::playFrom(int frame) {
  playing_ = !stopsPlayingOn(frame);
  arriveAt(frame);
}

void Clip::playOn() {
  if (playing_) playFrom(frame_ + 1);
}

void Clip::onFrame(int frame, const Script& script) {
  requireFrame(frame);
  scripts_.emplace_back(frame, script);
  // Calls the caller's script, not the stored copy, since a script that binds another may make
  // scripts_ reallocate.
  if (frame == frame_) script();
}

void Clip::moveTo(Point position) {
  pose_.x = position.x;
  pose_.y = position.y;
}

void Clip::setText(std::string text) {
  if (!definition_->field) fail("is not a text field");
  text_ = std::move(text);
  lettering_ = nullptr;
  if (text_.empty()) return;
  lettering_ = std::make_shared<Picture>(Picture{
      .markup = "<text " + definition_->field->attributes + '>' + escapedForSvg(text_) + "</text>",
      .source = definition_->source});
}

void Clip::wire(Pointer event, Handler handler) {
  const bool known = std::ranges::any_of(wiring_, [&](const auto& wired) {
    return wired.first == event && wired.second.name == handler.name;
  });
  if (!known) wiring_.emplace_back(event, std::move(handler));
}

void Clip::unwire(Pointer event, std::string_view handler) {
  std::erase_if(wiring_, [&](const auto& wired) {
    return wired.first == event && wired.second.name == handler;
  });
}

void Clip::arm(Pointer event, Handler handler) {
  handCursor_ = true;
  wire(event, std::move(handler));
}

void Clip::disarm(Pointer event, std::string_view handler) {
  handCursor_ = false;
  unwire(event, handler);
}

// Works through the handlers wired at the start: one wired during the run waits for the next
// event, and one unwired during it still runs.
void Clip::handle(Pointer event) {
  const auto wiring = wiring_;  // A handler may unwire itself.
  for (const auto& [wiredEvent, handler] : wiring) {
    if (wiredEvent == event) handler.run(*this);
  }
}

void Clip::fail(const std::string& fault) const {
  throw SceneError(definition_->source + ": '" + (parent_ ? path() : name_) + "' " + fault);
}

void Clip::requireFrame(int frame) const {
  if (frame < 1 || frame > length()) fail("has no frame " + std::to_string(frame));
}

void Clip::arriveAt(int frame) {
  requireFrame(frame);
  if (frame == frame_) return;
  frame_ = frame;
  placeChildren();
  const auto scripts = scripts_;  // A script may bind further scripts.
  for (const auto& [scriptFrame, script] : scripts) {
    // Compares with the frame arrived at, not frame_: if a script moves the clip on, that nested
    // arrival runs in full, and then the rest of this frame's scripts.
    if (scriptFrame == frame) script();
  }
}

void Clip::placeChildren() {
  for (std::size_t i = 0; i < placed_.size(); ++i) {
    const Layer& layer = definition_->layers[i];
    const auto* child = std::get_if<std::shared_ptr<const ClipDefinition>>(&layer.content);
    // A child whose range covers both the old and the new frame keeps its state. With frames 2 to
    // 4, going from 2 to 4 keeps it, while going to 5 and back to 3 makes a new one.
    const bool belongs = child != nullptr && layer.frames.contains(frame_);
    if (belongs && !placed_[i]) placed_[i] = std::make_shared<Clip>(*child, this);
    if (!belongs && placed_[i]) retire(std::exchange(placed_[i], nullptr));
  }
}

void Clip::retire(std::shared_ptr<Clip> child) {
  child->hasLeft_ = true;
  departed_.push_back(std::move(child));
}

bool Clip::stopsPlayingOn(int frame) const {
  return frame >= length() ||
         std::ranges::any_of(scripts_, [&](const auto& script) { return script.first == frame; });
}

}  // namespace lockmere
