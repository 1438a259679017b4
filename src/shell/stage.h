#pragma once

namespace lockmere {

/// All that the shell knows of a stage. Whatever a stage makes for one visit it attaches to the
/// clips of its game page or its room, and so it needs no word when the page is left.
class Stage {
 public:
  virtual ~Stage() = default;

  /// The stage's game page has just been entered, with all its clips as the scene places them.
  virtual void enterPage() = 0;
  /// Creates the chosen level: at once in stages 1 and 2, and 10 ms later in the others.
  virtual void startLevel() = 0;
};

}  // namespace lockmere
