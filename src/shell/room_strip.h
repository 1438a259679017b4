#pragma once

namespace lockmere {

/// Which of its three pages the strip of stage-1 rooms shows. It lasts for the whole run.
class RoomStrip {
 public:
  static constexpr int lastPage = 2;

  /// The page, from 0.
  int lsVar1() const { return page_; }
  /// The x of the strip on that page.
  int lsVar2() const { return x_; }

  /// Turns to a page, or to the nearest one that exists.
  void turnTo(int page);
  /// The last room of a page has been opened: the page after it is shown next.
  void posFunc1(int room) { turnTo((room - 1) / roomsPerPage + 1); }

 private:
  static constexpr int roomsPerPage = 15;

  int page_ = 0;
  int x_ = 1907;
};

}  // namespace lockmere
