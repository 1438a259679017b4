// The loader of stage 5, and what it lets a module do.

#include <netinet/in.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <thread>

#include "ombrevale/digest.h"
#include "support.h"

namespace lockmere {
namespace {

using testing::IsSubstring;

// A file that cannot be opened gives an empty string, since nothing is copied from its buffer.
std::string contentsOf(const std::filesystem::path& file) {
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

std::string realModule(int level) {
  return contentsOf(dataFolder() / "server/games/ombrevale" /
                    (numberedName("level", level) + ".lua"));
}

/// Lays out a server's folder with one module, and gives that folder's name back.
std::string publish(const Scratch& root, const std::string& folder, const std::string& module) {
  // Folders that are already there are accepted, so one root can hold several servers' folders
  // side by side.
  std::filesystem::create_directories(root.path() / folder / "games/ombrevale");
  root.write(folder + "/games/ombrevale/level1.lua", module);
  return folder;
}

/// Enters level 1 and waits, in real time, until it is there. Returns what was reported instead.
std::string load(Flight& play) {
  // Each play() call checks the faults that the game has reported, so a failed load leaves the
  // loop as an exception whose text becomes the result.
  try {
    play("level 5 1");
    // The game runs on a virtual clock, which gives a transfer no real time, so each turn sleeps 5
    // ms and then moves the game on by 20 ms. It gives up after 2000 turns: at least 10 s of real
    // time and 40 s of the game's.
    for (int tries = 0; tries < 2000 && !play.game().host().bgClip(); ++tries) {
      std::this_thread::sleep_for(5ms);
      play("wait 20");
    }
  } catch (const std::runtime_error& fault) {
    // A failed load must leave no level behind and the loader still on screen.
    EXPECT_EQ(play.game().host().bgClip(), nullptr);
    EXPECT_TRUE(play.game()["loader_mc"].isVisible());
    return fault.what();
  }
  // An empty result means success, which is why callers compare it with "" before they play on.
  return play.game()["loader_mc"].isVisible() ? "still loading" : "";
}

/// A game whose level 1 is a module with the given script, and a room of two hit areas and
/// whatever else is given.
class Scripted : private Scratch, public Flight {
 public:
  // Scratch comes before Flight among the bases, so the folder exists when changeSettings
  // publishes into it. The lambda refers to the constructor's arguments and has to run before they
  // go; the cockpit calls it while it is being built.
  explicit Scripted(const std::string& script, const std::string& more = "")
      : Flight({.changeSettings = [&](Settings& settings) {
          // The script lands on the fourth line of the module as long as `more` has no line break,
          // which is why a syntax error in it is expected at level1.lua:4.
          const std::string module = R"(return { art = "",
              scene = function() return valley_room {
                hit "a" { box = { 300, 100, 99, 99 } }, hit "b" { box = { 500, 100, 99, 99 } }, )" +
                                     more + R"( } end,
              script = function() )" +
                                     script + " end }";
          settings.levelServer = "file://" + (path() / publish(*this, "server", module)).string();
          // Size and digest are taken from the very text that is published, so the loader accepts
          // it and a test gets as far as what the script itself does.
          settings.modules[0] = {module.size(), ombrevale::sha256(module)};
        }}) {}
};

TEST(ValleyTest, AModuleThatFailsToLoadAddsNothingAndCanReachNoFile) {
  // Each fault is a part of the message to look for. A script that raises a table has no text of
  // its own, hence the general "a script failed".
  for (const auto& [script, fault] : std::initializer_list<std::pair<const char*, const char*>>{
           {"(", "level1.lua:4"},
           {"error {}", "a script failed"},
           {"level.show('nothing', 2)", "nothing"},
           {"leaves_by 'a.way'", "never has 'a.way'"},
           {"io.open '/'", "no 'io'"},
           {"os.execute 'true'", "no 'os'"},
           {"debug.traceback()", "no 'debug'"},
           {"load ''", "no 'load'"},
           {"require 'x'", "no 'require'"},
           {"use 'shell/title'", "no 'use'"}}) {
    // Every script gets a new game, because a reported fault stays with its cockpit.
    Scripted play(script);
    EXPECT_PRED_FORMAT2(IsSubstring, fault, load(play));
  }
}

TEST(ValleyTest, ALaterErrorEndsOnlyItsEventAndFinishingCountsOnce) {
  // The press on a fails inside its handler, while the one on b finishes the level twice within
  // one event.
  Scripted play(R"(level.on_press("a", function() level.show("a", 9) end)
      level.on_press("b", function() game.removefun5() game.removefun5() end))");
  ASSERT_EQ(load(play), "");
  EXPECT_THROW(play("tap room.a"), std::runtime_error);

  // This goes straight to the director, as play() would throw the first fault again: the cockpit
  // keeps it. The point lies inside hit area b, whose box is { 500, 100, 99, 99 }.
  play.game().director().press({550, 150});
  // The game was on level 1, so two calls that both counted would have led to 3.
  EXPECT_EQ(play.game().choice().lev, 2);
  EXPECT_EQ(play.game().record().selectCnt5().value, 2);
  EXPECT_TRUE(play.game()["loader_mc"].isVisible());
}

TEST(ValleyTest, ACopyShowsWhatItsLockShowsWheneverItIsThere) {
  // The door has a new copy of the lock on each of its frames.
  Scripted play(R"(shows("a", "lock")
      level.dials("lock", function() end, "door.copy")
      level.on_press("b", function() level.show("door", 2) level.show("lock.s2", 3) end))",
                R"(clip "door" { each(2, function(frame) return group { frames = frame,
                     clip "copy" { dial_row { prefix = "s", count = 2, pitch = 10, faces = lettered_faces("123", {}) } } } end) },
                   panels = panel "lock" { answer = { 3, 3 },
                     dial_row { prefix = "s", count = 2, pitch = 200, box = around(150, 150), faces = lettered_faces("123", {}) } })");
  ASSERT_EQ(load(play), "");
  // One tap takes s1 from frame 1 to 2, and the copy on the door's first frame follows.
  play("tap a\nwait 300\ntap lock.s1\nexpect door.copy.s1.frame 2\ntap lock.close\nwait 300");
  // The door's second frame brings a copy that was not there when s1 was turned, yet it has to
  // show 2. The script's own change of s2 to 3 has to reach it too.
  play("tap b\nexpect door.frame 2\nexpect door.copy.s1.frame 2\nexpect door.copy.s2.frame 3");
  // The second tap brings s1 to 3, which completes the answer { 3, 3 }, and the new copy still
  // follows.
  play("tap a\nwait 300\ntap lock.s1\nexpect door.copy.s1.frame 3\nexpect door.copy.s2.frame 3");
}

TEST(ValleyTest, AFetchEndsWithItsVisitAndProgressSurvivesARestart) {
  const Scratch folder;
  {
    Flight play({.recordFolder = folder.path()});
    play.followUntil("5-01", "expect level");
    // Leaving for the level page and entering again makes a second visit. A single child in
    // cont_mc then shows that the first visit's fetch has not added a level of its own.
    play.game().goTo("level_page5");
    play("wait 500; tap l1; wait 500; expect level 1");
    EXPECT_EQ(play.game()["cont_mc"].children().size(), 1U);
    play.finish(5, 1);
  }
  // The first game is gone by the end of the block above, so this one knows only what the record
  // in the shared folder tells it.
  Flight play({.recordFolder = folder.path()});
  play("wait 3000; tap play_btn");
  play.pilot().hand().chooseStage(5);
  play("expect l2.frame 2; expect l3.frame 1");
}

/// Runs `call` with a socket and the address of a port on loopback. Returns whether it succeeded.
bool withLoopback(std::uint16_t port, const std::function<int(int, sockaddr*, socklen_t)>& call) {
  // Every call has its own socket and closes it again, so nothing stays bound or connected. With
  // bind, success means that the port is free; with connect, that something listens there.
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
  const bool succeeded = call(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(socket);
  return succeeded;
}

/// A web server on loopback, with a certificate made for the occasion.
class LevelServerTest : public testing::Test {
 protected:
  void SetUp() override {
    // Test processes that run side by side start from different ports in 20000 to 29999, such as
    // 22345 for process 12345, and move up past those that are taken.
    port_ = static_cast<std::uint16_t>(20000 + getpid() % 10000);
    while (!withLoopback(port_, bind)) ++port_;

    std::vector<std::string> words{testFolder / "level_server.sh", root_.path(),
                                   std::to_string(port_)};
    // posix_spawn wants writable strings and a null pointer at the end. The pointers lead into
    // `words`, which must stay unchanged until the call is over.
    std::array<char*, 4> arguments{words[0].data(), words[1].data(), words[2].data(), nullptr};
    ASSERT_EQ(posix_spawn(&server_, arguments[0], nullptr, nullptr, arguments.data(), environ), 0);
    // The server is ready once it accepts a connection. It gets 1000 tries with 20 ms between
    // them, about 20 s.
    for (int tries = 0; !withLoopback(port_, connect); ++tries) {
      ASSERT_LT(tries, 1000) << "the server does not start";
      std::this_thread::sleep_for(20ms);
    }
  }

  void TearDown() override {
    // kill() with a process number of 0 would signal this test's whole process group, so a server_
    // that was never filled in ends here.
    if (server_ == 0) return;
    kill(server_, SIGTERM);
    // Waiting clears the ended process away, and keeps root_ in place until the server has stopped
    // using it.
    waitpid(server_, nullptr, 0);
  }

  pilot::Preparation from(const std::string& folder, const std::string& host = "127.0.0.1") const {
    // The lambda below holds its own copy of this address, because it is called after this
    // function has returned.
    const std::string base = "https://" + host + ':' + std::to_string(port_) + '/' + folder;
    return {.trustedCertificates = root_.path() / "certificate.pem",
            .changeSettings = [base](Settings& settings) { settings.levelServer = base; }};
  }

  Scratch root_;

 private:
  std::uint16_t port_ = 0;
  pid_t server_ = 0;
};

TEST_F(LevelServerTest, PlaysTheRightModuleOverHttpsAndRefusesAllElse) {
  const std::string module = realModule(1);
  Flight honest(from(publish(root_, "good", module)));
  ASSERT_EQ(load(honest), "");
  honest.finish(5, 1);

  std::string changed = module;
  // One flipped bit leaves the length as it was, so the digest alone can tell this module from the
  // real one.
  changed[10] ^= 1;
  pilot::Preparation untrusting = from("good");
  untrusting.trustedCertificates.clear();
  // Raises the size allowed for level 1 to that of level 2's module, so that the latter is not
  // refused as too long before its digest is compared. The old changeSettings is copied into
  // `rest` first, since the new one replaces it and still has to call it.
  const auto withRoomForLevel2 = [](pilot::Preparation preparation) {
    preparation.changeSettings = [rest = preparation.changeSettings](Settings& settings) {
      rest(settings);
      settings.modules[0].size = std::max(settings.modules[0].size, settings.modules[1].size);
    };
    return preparation;
  };

  // The size is an upper limit: half a module passes it and fails on the digest, while a single
  // extra space is already too long. The name localhost fails although the same server answers
  // there, as its certificate is accepted for 127.0.0.1.
  for (const auto& [preparation, fault] :
       std::initializer_list<std::pair<pilot::Preparation, const char*>>{
           {untrusting, "certificate"},
           {from("good", "localhost"), "certificate"},
           {from("missing"), "HTTP response code"},
           {from("plain"), "Unsupported protocol"},
           {from(publish(root_, "cut", module.substr(0, module.size() / 2))), "digest"},
           {from(publish(root_, "changed", changed)), "digest"},
           {from(publish(root_, "long", module + ' ')), "too long"},
           {withRoomForLevel2(from(publish(root_, "other", realModule(2)))), "digest"}}) {
    Flight play(preparation);
    EXPECT_PRED_FORMAT2(IsSubstring, fault, load(play));
  }
}

}  // namespace
}  // namespace lockmere
