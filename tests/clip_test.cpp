/*
 * Checks the clip tree, pointer events and timers on one small scene, whose time the tests move on
 * with `advance`. Handlers, callbacks and reported faults all append to the shared `log`, so one
 * comparison shows both what ran and in which order. The coordinates in the tests follow from the
 * boxes in the scene, and a change to one needs a change to the other.
 */
#include "clip/director.h"
#include "clip/touch.h"
#include "support.h"

namespace lockmere {
namespace {

class ClipTest : public testing::Test {
 protected:
  // The name serves twice: `unwire` finds the handler by it, and it heads the log entry, as in
  // "press:knob".
  Handler noting(const std::string& name) {
    return {name, [this, name](Clip& wired) { log += name + ':' + wired.name() + ' '; }};
  }
  Callback note(const std::string& word) {
    return [this, word] { log += word + ' '; };
  }
  void tap(Point point) {
    director.press(point);
    director.release(point);
  }
  std::string nameAt(Point point) {
    const Clip* clip = clipAt(root, point);
    return clip ? clip->name() : "";
  }

  // Declared before `director`, whose fault callback writes to it, so that it is built first and
  // destroyed last.
  std::string log;
  // Two children are called "cupboard": the first is there on frames 1 and 2, the second on frame
  // 4, and frame 3 has neither. The strip is 400 wide, but its parent's mask lets only the first
  // 100 show.
  Director director{sceneOf(R"(return clip "root" {
      length = 6, labels = { last = 6 },
      hit "floor" { box = screen },
      clip "cupboard" { frames = { 1, 2 }, at = { 100, 100 }, box = { 0, 0, 200, 200 }, length = 3,
        hit "knob" { box = { 0, 0, 50, 50 }, alpha = 0 } },
      clip { at = { 500, 0 }, mask = { 0, 0, 100, 100 }, hit "strip" { box = { 0, 0, 400, 100 } } },
      halo { at = { 100, 100 } },
      hit "cupboard" { frames = 4 },
    })"),
                    [this](const std::string& fault) { log += fault; }};
  Clip& root = director.root();
  Agenda agenda{director.clock()};
};

TEST_F(ClipTest, AChildKeepsItsStateWhilePresentAndComesBackNew) {
  Clip& cupboard = root["cupboard"];
  cupboard.show(3);
  cupboard.setVisible(false);
  cupboard.wire(Pointer::press, noting("open"));
  // Frame 2 still has the first cupboard, so the same object must remain, with its state.
  root.show(2);
  EXPECT_EQ(&root["cupboard"], &cupboard);

  root.show(4);
  EXPECT_EQ(root["cupboard"].length(), 1) << "the other child of that name";
  root.show(1);
  // The old reference may still be asked after its clip has left, even though a new clip now bears
  // the name.
  EXPECT_FALSE(cupboard.isPresent());
  EXPECT_EQ(root["cupboard"].frame(), 1);
  EXPECT_TRUE(root["cupboard"].isVisible());
  EXPECT_FALSE(root["cupboard"].isWired());
}

TEST_F(ClipTest, AScriptRunsOnArrivalOnlyAndAtOnce) {
  root.onFrame(6, note("six"));
  // The script runs inside this call, hence "six" before "moved". Showing frame 6 again, or
  // stepping on from the last frame, is no arrival and logs nothing.
  root.show("last");
  log += "moved ";
  root.show(6);
  root.nextFrame();
  director.advance(1s);
  EXPECT_EQ(log, "six moved ");
  EXPECT_EQ(root.frame(), 6);
}

TEST_F(ClipTest, PlaysAFrameADisplayFrameUpToAScriptOrTheEnd) {
  root.onFrame(4, note("four"));
  root.playFrom(2);
  director.advance(displayFrame);
  EXPECT_EQ(root.frame(), 3);
  // A second is time for many frames, but the script on frame 4 ends the play there. From 5, with
  // no script ahead, it runs to the last frame.
  director.advance(1s);
  EXPECT_EQ(root.frame(), 4);
  root.playFrom(5);
  director.advance(1s);
  EXPECT_EQ(root.frame(), 6);
  EXPECT_FALSE(director.quietFor());
}

TEST_F(ClipTest, TheTopmostBoxTakesThePointer) {
  EXPECT_EQ(nameAt({110, 110}), "knob") << "at alpha 0, and under a light";
  EXPECT_EQ(nameAt({550, 50}), "strip");
  // This point is 150 into the clip at x 500: inside the strip's 400, beyond the mask's 100.
  EXPECT_EQ(nameAt({650, 50}), "floor") << "outside the mask";
  // With the knob hidden, the cupboard's own box takes the point; once the cupboard is inert, it
  // falls through to the floor.
  root["cupboard.knob"].setVisible(false);
  EXPECT_EQ(nameAt({110, 110}), "cupboard");
  root["cupboard"].setInert(true);
  EXPECT_EQ(nameAt({110, 110}), "floor");
}

TEST_F(ClipTest, AClipsMapToTheScreenFindsItUnderThePointerAndUndoesItself) {
  Clip& cupboard = root["cupboard"];
  // The turn and the stretch are on the parent, so the knob's map is right only if it takes in
  // those of the clips around it.
  cupboard.pose().rotation = 90;
  cupboard.pose().scaleX = 2;
  const Transform toScreen = screenTransform(root["cupboard.knob"]);
  const Point onScreen = toScreen(Point{25, 25});
  EXPECT_EQ(nameAt(onScreen), "knob");
  const Point back = toScreen.inverse()(onScreen);
  EXPECT_NEAR(back.x, 25, 1e-9);
  EXPECT_NEAR(back.y, 25, 1e-9);
}

TEST_F(ClipTest, EventsPassOutwardOnceToEachHandler) {
  // The cupboard is wired twice under one name, yet logs once a tap, and one `unwire` is enough to
  // silence it. The floor logs nothing, as it lies beneath the knob but does not contain it.
  for (const char* path : {"cupboard", "cupboard", "cupboard.knob", "floor"}) {
    root[path].wire(Pointer::press, noting("press"));
  }
  tap({110, 110});
  root["cupboard"].unwire(Pointer::press, "press");
  tap({110, 110});
  EXPECT_EQ(log, "press:knob press:cupboard press:knob ");
}

TEST_F(ClipTest, AClickNeedsPressAndReleaseOnOneClip) {
  Clip& strip = root["strip"];
  strip.arm(Pointer::click, noting("click"));
  strip.wire(Pointer::release, noting("release"));
  strip.wire(Pointer::over, noting("over"));
  strip.wire(Pointer::out, noting("out"));
  // Pressed on the floor and let go on the strip: that gives "over" and "release" but no "click".
  // The tap that follows has both halves on the strip, and its "click" comes after its "release".
  director.press({10, 10});
  EXPECT_FALSE(director.showsHandCursor());
  director.release({550, 50});
  EXPECT_TRUE(director.showsHandCursor());
  tap({560, 50});
  director.liftPointer();
  EXPECT_EQ(log, "over:strip release:strip release:strip click:strip out:strip ");
}

TEST_F(ClipTest, AHandlerMayRemoveWhatItIsIn) {
  const auto leave = [&](Clip& knob) {
    // Takes away the cupboard, and the knob in it, while the knob's press is still being handled.
    // The knob must stay usable until the handler returns, and the event must not go on to the
    // cupboard, so "late" is missing from the log.
    root.show(3);
    log += "still:" + knob.name();
  };
  root["cupboard.knob"].wire(Pointer::press, {"leave", leave});
  root["cupboard"].wire(Pointer::press, noting("late"));
  tap({110, 110});
  EXPECT_EQ(log, "still:knob");
}

TEST_F(ClipTest, AMissingNameIsReportedAndTheGameGoesOn) {
  agenda.after(1ms, [&] { root["cupboard"]["drawer"]; });
  agenda.after(2ms, note(" next"));
  director.advance(2ms);
  // The 4 is the line of the scene text on which the cupboard stands, so a line added above it
  // changes this message.
  EXPECT_EQ(log, "test.lua:4: 'cupboard' has no 'drawer' on frame 1 next ");
}

TEST_F(ClipTest, TimersFireInOrderAndEndOnlyWithTheirOwner) {
  auto room = std::make_unique<Agenda>(director.clock());
  agenda.after(300ms, note("first"));
  room->after(300ms, note("second"));
  // Set at 100 ms for 200 ms more, this falls due at 300 ms like the first two, and fires after
  // them because it was set last.
  agenda.after(100ms, [&] { agenda.after(200ms, note("third")); });
  room->after(301ms, note("never"));
  room->tween(root["strip"], {.x = 5}, 400ms, note("nor this"));
  director.advance(299ms);
  EXPECT_EQ(director.clock().nextTimer(), Time(300ms));
  director.advance(1ms);
  // Ends the room's timer due at 301 ms and its unfinished tween, whose callback must not run
  // either.
  room.reset();
  director.advance(1s);
  EXPECT_EQ(log, "first second third ");
}

TEST_F(ClipTest, ANewMoveReplacesTheRunningOneAndLandsExactly) {
  Clip& cupboard = root["cupboard"];
  agenda.tween(cupboard, {.x = 900, .y = 900}, 1s, note("replaced"));
  agenda.tween(cupboard, {.alpha = 0}, 700ms, note("faded"));
  director.advance(500ms);
  // A steady move from 100 to 900 would be at 500 by half time.
  EXPECT_GT(cupboard.pose().x, 500) << "eased out";
  // Replaces the move of x, so "replaced" is never logged, while the fade goes on and ends at 700
  // ms. The landing is compared exactly, so the last step must set the target itself and not a sum
  // of small steps.
  agenda.tween(cupboard, {.x = -24.9}, 333ms, note("landed"));
  director.advance(1s);
  EXPECT_EQ(cupboard.pose().x, -24.9);
  EXPECT_EQ(log, "faded landed ");
}

TEST_F(ClipTest, APulseSwellsRestsAndReturns) {
  Clip& strip = root["strip"];
  agenda.pulse(strip, 1.2, 500ms, 200ms);
  for (const double scale : {1.2, 1.0, 1.2}) {
    // Each way takes 500 ms and rests for 200, so 690, 1390 and 2090 ms all fall within a rest.
    director.advance(690ms);
    EXPECT_EQ(strip.pose().scaleY, scale);
    director.advance(10ms);
  }
}

}  // namespace
}  // namespace lockmere
