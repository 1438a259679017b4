#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "clip/definition.h"

namespace lockmere {

class Clip;

/// A click is a press and a release on the same clip.
enum class Pointer { press, release, click, over, out };

/// What a pointer event runs. The name is its identity: a clip takes each name once an event.
struct Handler {
  std::string name;
  std::function<void(Clip& wired)> run;
};

/// A white halo around everything that a clip shows.
struct Glow {
  double blur = 0;      ///< The width of the box blur, in design pixels.
  double strength = 1;  ///< What the blurred coverage is multiplied by.
  int quality = 1;      ///< How often the blur is applied.

  bool operator==(const Glow&) const = default;
};

/// A living piece of a scene: a timeline of frames, numbered from 1, with pictures and child clips.
///
/// A child keeps its identity and state for as long as it stays present; once it has left, it comes
/// back new. One that has left is kept, unseen, for as long as its parent, so a handler or timer
/// may hold a plain reference to any clip of its own room or page.
class Clip : public std::enable_shared_from_this<Clip> {
 public:
  using Script = std::function<void()>;

  explicit Clip(std::shared_ptr<const ClipDefinition> definition, Clip* parent = nullptr);
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;

  // Identity

  const ClipDefinition& definition() const { return *definition_; }
  const std::string& name() const { return name_; }
  /// The number that the name ends in ("object23" is 23), or 0.
  int number() const;
  /// The names from the outermost clip down to this one, joined by dots.
  std::string path() const;
  /// The answer that the scene states for this lock. It must have `size` values.
  const std::vector<int>& answer(std::size_t size) const;
  /// Throws a SceneError that says where this clip was placed and what is wrong with it.
  [[noreturn]] void fail(const std::string& fault) const;

  // Family

  Clip* parent() const { return parent_; }
  /// The children that are present, from the back to the front.
  std::vector<Clip*> children() const;
  /// The descendant at a dotted path, or null. Clips without a name are not part of a path.
  Clip* find(std::string_view path) const;
  /// The descendant at a dotted path, which must be there.
  Clip& operator[](std::string_view path) const;
  /// The children `prefix``first` to `prefix``last`, which must be there.
  std::vector<Clip*> numbered(std::string_view prefix, int first, int last) const;
  /// False once this clip, or one that encloses it, has left its parent.
  bool isPresent() const;

  /// Creates a child in front of all others, on every frame.
  Clip& add(std::shared_ptr<const ClipDefinition> definition, std::string name);
  /// Takes out a child that `add` created.
  void remove(Clip& child);
  /// Lets go of the children that have left. Nothing may still refer to them.
  void releaseDeparted();

  /// Creates an object that lives exactly as long as this clip: its state or its behaviour.
  template <typename T, typename... Args>
  T& attach(Args&&... args) {
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    attachments_.push_back(object);
    return *object;
  }

  // Timeline

  int frame() const { return frame_; }
  int length() const { return definition_->length; }
  /// The label of the frame shown; empty when it has none.
  std::string_view label() const;
  int frameOf(std::string_view label) const;
  bool isPlaying() const { return playing_; }

  /// Stops on a frame and runs its scripts at once, unless that frame is shown already.
  void show(int frame);
  void show(std::string_view label) { show(frameOf(label)); }
  /// One frame on; the last frame stays.
  void nextFrame();
  /// One frame on; from the last frame back to the first.
  void cycle();
  /// Shows a frame and then a further one each display frame, up to a scripted frame or the last.
  void playFrom(int frame);
  /// One display frame has passed.
  void playOn();
  /// Binds a script to every arrival at a frame. If that frame is shown, the script runs now.
  void onFrame(int frame, const Script& script);

  // Look

  Pose& pose() { return pose_; }
  const Pose& pose() const { return pose_; }
  Point position() const { return {pose_.x, pose_.y}; }
  void moveTo(Point position);
  bool isVisible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  const std::optional<Glow>& glow() const { return glow_; }
  void setGlow(std::optional<Glow> glow) { glow_ = glow; }
  const std::string& text() const { return text_; }
  void setText(std::string text);
  /// The game may soon show it: while it is parked beyond the display, it is drawn ahead.
  bool isAwaited() const { return awaited_; }
  void setAwaited(bool awaited) { awaited_ = awaited; }

  /// Calls `visitor(layer, content)` for each picture and child present, from the back to the
  /// front.
  template <typename Visitor>
  void visitLayers(Visitor visitor) const {
    for (std::size_t i = 0; i < placed_.size(); ++i) {
      const Layer& layer = definition_->layers[i];
      if (!layer.frames.contains(frame_)) continue;
      if (placed_[i]) {
        visitor(layer, *placed_[i]);
      } else {
        visitor(layer, std::get<std::shared_ptr<const Picture>>(layer.content));
      }
    }
    if (lettering_) visitor(Layer{}, lettering_);
    for (const auto& child : added_) visitor(Layer{}, *child);
  }

  // Pointer

  void wire(Pointer event, Handler handler);
  void unwire(Pointer event, std::string_view handler);
  /// Wires the handler and shows the hand cursor.
  void arm(Pointer event, Handler handler);
  /// Unwires the handler and takes the hand cursor away.
  void disarm(Pointer event, std::string_view handler);
  bool isWired() const { return !wiring_.empty(); }
  bool hasHandCursor() const { return handCursor_; }
  void setHandCursor(bool shown) { handCursor_ = shown; }
  /// An inert clip, and everything in it, lets the pointer through.
  bool isInert() const { return inert_; }
  void setInert(bool inert) { inert_ = inert; }
  /// Runs this clip's own handlers of an event.
  void handle(Pointer event);

 private:
  void requireFrame(int frame) const;
  void arriveAt(int frame);
  void placeChildren();
  void retire(std::shared_ptr<Clip> child);
  bool stopsPlayingOn(int frame) const;

  std::shared_ptr<const ClipDefinition> definition_;
  Clip* parent_;
  std::string name_;
  bool hasLeft_ = false;

  std::vector<std::shared_ptr<Clip>> placed_;  ///< A place for each layer of the definition.
  std::vector<std::shared_ptr<Clip>> added_;
  std::vector<std::shared_ptr<Clip>> departed_;

  int frame_ = 1;
  bool playing_ = false;
  std::vector<std::pair<int, Script>> scripts_;

  Pose pose_;
  bool visible_;
  std::optional<Glow> glow_;
  std::string text_;
  std::shared_ptr<const Picture> lettering_;
  bool awaited_ = false;

  std::vector<std::pair<Pointer, Handler>> wiring_;
  bool handCursor_ = false;
  bool inert_ = false;

  std::vector<std::shared_ptr<void>> attachments_;
};

/// `numberedName("pos", 3)` is "pos3".
std::string numberedName(std::string_view prefix, int number);

}  // namespace lockmere
