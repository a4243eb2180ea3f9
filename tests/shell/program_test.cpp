#include "shell/program.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "gfx/graphics.h"
#include "pc/machine.h"
#include "shell/profile_file.h"
#include "state/app_state.h"
#include "support/program_reset.h"
#include "support/scripted_host.h"
#include "textui/input.h"
#include "textui/screen.h"

namespace fs = std::filesystem;

namespace {

// The whole file, or "(none)" when it cannot be read.
std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "(none)";
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The message the program always gave, then where the profile is and what to do.
std::string notCreatedMessage(const std::string& fullPath) {
  return "Sorry, couldn't create a file named \"USERPRO.FIL\"!\nThe profile is kept in " +
         fullPath + ": make that folder writable, or name another file with " +
         "FINNOWCAST_PROFILE=PATH.\n";
}

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/finnowcast-program-XXXXXX";
    dir = mkdtemp(pattern);
    // The user's screen before the program starts.
    for (auto& cell : machine.text.cells()) cell = pc::Cell{'u', 0x07};
    machine.text.setCursor(7, 9);
  }
  void TearDown() override { fs::remove_all(dir); }
  testing_support::ProgramStateReset programReset;
  pc::ScriptedHost host;
  pc::Machine machine{&host};
  pc::MachineScope scope{machine};
  std::string dir;
};

TEST_F(ProgramTest, EscapeRestoresTheUsersScreenAndCursor) {
  const auto before = machine.text.cells();
  host.key(27);
  const shell::ProgramOutcome outcome = shell::runProgram(dir + "/userpro.fil");
  EXPECT_EQ(outcome.exitStatus, 0);
  EXPECT_EQ(outcome.message, "");
  EXPECT_EQ(machine.text.cells(), before);
  EXPECT_EQ(machine.text.cursorRow(), 7);
  EXPECT_EQ(machine.text.cursorCol(), 9);
  EXPECT_TRUE(machine.text.cursorVisible());
  EXPECT_EQ(machine.mouse.ratioX(), 8);
  EXPECT_EQ(machine.mouse.ratioY(), 16);
  // No temporary file is left behind; the profile itself is written.
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.path().filename() != "userpro.fil") ADD_FAILURE() << entry.path();
  EXPECT_TRUE(fs::exists(fs::path(dir) / "userpro.fil"));
}

TEST_F(ProgramTest, QuitRequestEndsInOrder) {
  // The profile is read at start-up and written anew at the end (without the place line it
  // dropped as out of state), after the user's screen and cursor were put back.
  const std::string profile =
      "A A A  12 COM2        LAT    LON  TimeZone \n"
      "........NAME........ ##,## ###,## ##\n"
      "Fishin Hole          40,10  89,30  6\n";
  std::ofstream(dir + "/userpro.fil") << profile << "Far Out East         40,10  80,30  6\n";
  const auto before = machine.text.cells();
  host.quit();
  const shell::ProgramOutcome outcome = shell::runProgram(dir + "/userpro.fil");
  EXPECT_EQ(outcome.exitStatus, 0);
  EXPECT_EQ(outcome.message, "");
  EXPECT_EQ(machine.text.cells(), before);
  EXPECT_EQ(machine.text.cursorRow(), 7);
  EXPECT_EQ(machine.text.cursorCol(), 9);
  EXPECT_EQ(fileText(dir + "/userpro.fil"), profile);
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.path().filename() != "userpro.fil") ADD_FAILURE() << entry.path();
}

TEST_F(ProgramTest, GraphicsFailureEndsTheProgramAfterTheScreenIsBack) {
  const auto before = machine.text.cells();
  gfx::setAdapterOverride("herc");
  host.key(13);  // the menu opens on the chart entry
  const shell::ProgramOutcome outcome = shell::runProgram(dir + "/userpro.fil");
  gfx::resetLibrary();
  EXPECT_EQ(outcome.exitStatus, 1);
  EXPECT_EQ(outcome.message, " Graphics System Error: Device driver file not found (HERC.FCD)\n");
  EXPECT_EQ(machine.text.cells(), before);
  EXPECT_FALSE(gfx::graphicsActive());
}

TEST_F(ProgramTest, ProfileThatCannotBeCreatedIsReportedAfterTheScreenIsBack) {
  const auto before = machine.text.cells();
  fs::remove_all(dir);  // a current directory that has been removed
  const shell::ProgramOutcome outcome = shell::runProgram(dir + "/userpro.fil");
  EXPECT_NE(outcome.exitStatus, 0);
  EXPECT_EQ(outcome.message, notCreatedMessage(dir + "/userpro.fil"));
  EXPECT_EQ(machine.text.cells(), before);
  EXPECT_EQ(host.polls, 0) << "the menu must never run";
}

TEST_F(ProgramTest, ProfileFileReplacesTheOldOneOnlyOnCommit) {
  const std::string path = dir + "/userpro.fil";
  std::ofstream(path) << "old\n";
  {
    shell::ProfileFile killed(dir + "/userpro.fil");
    ASSERT_TRUE(killed.create());
    // A run that ends without committing leaves the old profile as it was.
  }
  EXPECT_EQ(fileText(path), "old\n");

  // A temporary file of a run that no longer exists is swept at the next start.
  const std::string stray = dir + "/.userpro.fil.999999999.tmp";
  std::ofstream(stray) << "half";
  shell::ProfileFile run(dir + "/userpro.fil");
  ASSERT_TRUE(run.create());
  EXPECT_FALSE(fs::exists(stray));
  ASSERT_TRUE(run.commit("new\n"));
  EXPECT_EQ(fileText(path), "new\n");
  EXPECT_FALSE(fs::exists(run.temporaryPath()));
}

// A profile that could not be replaced at shutdown stops the run before the menu, as one that
// cannot be created does; what is there stays as it was.
TEST_F(ProgramTest, ProfileThatCannotBeReplacedIsRefusedAtStartUp) {
  const std::string path = dir + "/userpro.fil";
  struct Case {
    const char* what;
    void (*make)(const std::string&);
  };
  const Case cases[] = {
      {"directory", [](const std::string& p) { fs::create_directory(p); }},
      {"read-only file",
       [](const std::string& p) {
         std::ofstream(p) << "kept\n";
         chmod(p.c_str(), 0444);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(path);
    c.make(path);
    host.polls = 0;
    const shell::ProgramOutcome outcome = shell::runProgram(dir + "/userpro.fil");
    EXPECT_EQ(outcome.exitStatus, 1);
    EXPECT_EQ(outcome.message, notCreatedMessage(path));
    EXPECT_EQ(host.polls, 0) << "the menu must never run";
    if (fs::is_regular_file(path)) {
      std::string content;
      std::getline(std::ifstream(path), content);
      EXPECT_EQ(content, "kept");
    }
    for (const auto& entry : fs::directory_iterator(dir))
      if (entry.path().filename() != "userpro.fil") ADD_FAILURE() << entry.path();
  }
}

TEST_F(ProgramTest, ProfileFileSurvivesLeftoversAndKeepsTheMode) {
  const std::string path = dir + "/userpro.fil";
  // A killed run whose pid this run now has (pid 1 in a container) left its temporary file.
  const std::string ownLeftover = dir + "/.userpro.fil." + std::to_string(getpid()) + ".tmp";
  std::ofstream(ownLeftover) << "half";
  std::ofstream(path) << "old\n";
  chmod(path.c_str(), 0600);
  shell::ProfileFile run(dir + "/userpro.fil");
  ASSERT_TRUE(run.create());
  ASSERT_TRUE(run.commit("new\n"));
  std::string content;
  std::getline(std::ifstream(path), content);
  EXPECT_EQ(content, "new");
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  EXPECT_FALSE(fs::exists(ownLeftover));
}

// Two copies in one directory with the same process id (two containers, each pid 1; here two
// runs in one process): neither touches the other's temporary file, each save is whole, the
// later one wins, and it can tell that the profile changed under it.
TEST_F(ProgramTest, TwoCopiesWithOnePidKeepTheirOwnTemporaryFiles) {
  const std::string path = dir + "/userpro.fil";
  std::ofstream(path) << "old\n";
  shell::ProfileFile first(path);
  ASSERT_TRUE(first.create());
  shell::ProfileFile second(path);
  ASSERT_TRUE(second.create());
  EXPECT_NE(first.temporaryPath(), second.temporaryPath());
  EXPECT_TRUE(fs::exists(first.temporaryPath())) << "the second start removed the first's file";

  EXPECT_FALSE(first.changedOnDisk());
  ASSERT_TRUE(first.commit("first\n"));
  EXPECT_EQ(fileText(path), "first\n");
  EXPECT_TRUE(second.changedOnDisk());
  ASSERT_TRUE(second.commit("second\n"));
  EXPECT_EQ(fileText(path), "second\n");
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.path().filename() != "userpro.fil") ADD_FAILURE() << entry.path();
}

// The later of two runs says in one line that it replaced what the other saved.
TEST_F(ProgramTest, SaveOverAnotherCopysProfileIsReported) {
  const std::string path = dir + "/userpro.fil";
  // The other copy saves while this one waits for its first key.
  struct OtherCopySaves : pc::ScriptedHost {
    std::string path;
    void poll(pc::Machine& m, int timeoutMs) override {
      if (!path.empty()) std::ofstream(std::exchange(path, {})) << "A A A  12 COM2\n";
      ScriptedHost::poll(m, timeoutMs);
    }
  } otherCopy;
  otherCopy.path = path;
  otherCopy.key(27);
  pc::Machine running{&otherCopy};
  pc::MachineScope runningScope{running};
  const shell::ProgramOutcome outcome = shell::runProgram(path);
  EXPECT_EQ(outcome.exitStatus, 0);
  EXPECT_EQ(outcome.message, "Another copy of finnowcast saved " + path +
                                 " while this one ran; this copy's settings replaced it.\n");
  EXPECT_EQ(fileText(path).substr(0, 14), "A A A  46 LPT1");
}

// A pipe named like the profile is no profile: start-up does not wait on it, and the profile
// written at the end takes its place.
TEST_F(ProgramTest, PipeNamedLikeTheProfileIsReplaced) {
  const std::string path = dir + "/userpro.fil";
  ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
  host.key(27);
  const shell::ProgramOutcome outcome = shell::runProgram(dir + "/userpro.fil");
  EXPECT_EQ(outcome.exitStatus, 0);
  EXPECT_TRUE(fs::is_regular_file(path));
  std::string first;
  std::getline(std::ifstream(path), first);
  EXPECT_EQ(first.substr(0, 14), "A A A  46 LPT1");
}

}  // namespace
