// A file written whole or not at all: what the target holds after success, after every kind of
// failure, and what happens to links, pipes and modes.

#include "pc/output_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "../support/file_size_limit.h"
#include "../support/scratch_dir.h"

namespace {

using testing_support::readText;
using testing_support::ScratchDir;
using testing_support::writeText;

mode_t modeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

TEST(OutputFile, CommitReplacesTheTargetAndLeavesNoTemporary) {
  ScratchDir dir;
  const std::string target = dir / "out.dat";
  {
    pc::OutputFile out(target);
    ASSERT_TRUE(out.ok()) << out.error();
    EXPECT_EQ(out.temporaryPath().rfind(dir.path().string() + "/.out.dat.", 0), 0u);
    EXPECT_TRUE(out.write(std::string_view("first")));
    EXPECT_EQ(dir.listing(), out.temporaryPath().substr(dir.path().string().size() + 1) + " ");
    EXPECT_TRUE(out.commit());
  }
  EXPECT_EQ(readText(target), "first");
  EXPECT_EQ(dir.listing(), "out.dat ");

  const mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(modeOf(target), 0666 & ~mask);

  pc::OutputFile again(target);
  ASSERT_TRUE(again.write(std::string_view("second, longer")));
  ASSERT_TRUE(again.commit());
  EXPECT_EQ(readText(target), "second, longer");
  EXPECT_EQ(dir.listing(), "out.dat ");
}

// Every way of not committing keeps the old target byte for byte and removes the temporary.
TEST(OutputFile, ExistingTargetSurvivesEveryFailure) {
  ScratchDir dir;
  const std::string target = dir / "keep.png";
  writeText(target, "old picture");
  {
    pc::OutputFile dropped(target);
    ASSERT_TRUE(dropped.write(std::string_view("half of a new")));
  }
  EXPECT_EQ(readText(target), "old picture");
  EXPECT_EQ(dir.listing(), "keep.png ");

  pc::OutputFile failed(target);
  ASSERT_TRUE(failed.write(std::string_view("stream")));
  failed.fail(ENOSPC);
  EXPECT_FALSE(failed.write(std::string_view("more")));
  EXPECT_FALSE(failed.commit());
  EXPECT_EQ(failed.error(), ENOSPC);
  EXPECT_EQ(readText(target), "old picture");
  EXPECT_EQ(dir.listing(), "keep.png ");
}

// A file size limit (ulimit -f) makes the write itself fail part way.
TEST(OutputFile, WriteBeyondTheFileSizeLimitFailsAndKeepsTheTarget) {
  ScratchDir dir;
  const std::string target = dir / "stream.dat";
  writeText(target, "old stream");
  bool wrote = true;
  bool committed = true;
  int error = 0;
  {
    const testing_support::FileSizeLimit fullDisk(4096);
    pc::OutputFile out(target);
    const std::string block(10000, 'x');
    wrote = out.write(block);
    committed = out.commit();
    error = out.error();
  }
  EXPECT_FALSE(wrote);
  EXPECT_FALSE(committed);
  EXPECT_EQ(error, EFBIG);
  EXPECT_EQ(readText(target), "old stream");
  EXPECT_EQ(dir.listing(), "stream.dat ");
}

TEST(OutputFile, ReplacedTargetKeepsItsMode) {
  ScratchDir dir;
  for (const mode_t mode : {0600u, 0640u, 0444u}) {
    const std::string target = dir / "private.fil";
    writeText(target, "old");
    ASSERT_EQ(chmod(target.c_str(), mode), 0);
    pc::OutputFile out(target);
    ASSERT_TRUE(out.write(std::string_view("new")));
    ASSERT_TRUE(out.commit());
    EXPECT_EQ(readText(target), "new");
    EXPECT_EQ(modeOf(target), mode) << std::oct << mode;
  }
}

TEST(OutputFile, LinkStaysAndTheFileItNamesIsReplaced) {
  ScratchDir dir;
  writeText(dir / "real.dat", "old");
  ASSERT_EQ(symlink("real.dat", (dir / "link.dat").c_str()), 0);
  pc::OutputFile out(dir / "link.dat");
  ASSERT_TRUE(out.write(std::string_view("new")));
  ASSERT_TRUE(out.commit());
  struct stat st {};
  ASSERT_EQ(lstat((dir / "link.dat").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(readText(dir / "real.dat"), "new");
}

// A pipe (like a device) is written in place: renaming over it would put a file there.
TEST(OutputFile, PipeIsWrittenDirectlyAndStaysAPipe) {
  ScratchDir dir;
  const std::string fifo = dir / "pipe";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  pc::OutputFile out(fifo);
  ASSERT_TRUE(out.ok()) << out.error();
  EXPECT_TRUE(out.temporaryPath().empty());
  ASSERT_TRUE(out.write(std::string_view("bytes")));
  ASSERT_TRUE(out.commit());
  char buffer[16] = {};
  EXPECT_EQ(read(reader, buffer, sizeof buffer), 5);
  EXPECT_EQ(std::string(buffer), "bytes");
  close(reader);
  struct stat st {};
  ASSERT_EQ(lstat(fifo.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST(OutputFile, TargetsThatCannotBeWrittenFailAtOnce) {
  ScratchDir dir;
  ASSERT_EQ(mkdir((dir / "folder").c_str(), 0755), 0);
  pc::OutputFile folder(dir / "folder");
  EXPECT_FALSE(folder.ok());
  EXPECT_EQ(folder.error(), EISDIR);
  EXPECT_FALSE(folder.write(std::string_view("x")));
  EXPECT_FALSE(folder.commit());

  pc::OutputFile nowhere(dir / "missing/out.dat");
  EXPECT_FALSE(nowhere.ok());
  EXPECT_EQ(nowhere.error(), ENOENT);
  EXPECT_EQ(dir.listing(), "folder ");
}

// A caller-chosen temporary name is never reused: an existing file of that name is an error,
// not something to write into.
TEST(OutputFile, ChosenTemporaryNameIsCreatedExclusively) {
  ScratchDir dir;
  writeText(dir / ".mine.tmp", "someone else's");
  pc::OutputFile taken(dir / "target", ".mine.tmp");
  EXPECT_FALSE(taken.ok());
  EXPECT_EQ(taken.error(), EEXIST);
  EXPECT_EQ(readText(dir / ".mine.tmp"), "someone else's");

  pc::OutputFile fresh(dir / "target", ".other.tmp");
  ASSERT_TRUE(fresh.ok());
  EXPECT_EQ(fresh.temporaryPath(), dir / ".other.tmp");
  ASSERT_TRUE(fresh.write(std::string_view("done")));
  ASSERT_TRUE(fresh.commit());
  EXPECT_EQ(readText(dir / "target"), "done");
}

TEST(OutputFile, MovedFileIsCommittedOnceAndRemovedOnce) {
  ScratchDir dir;
  pc::OutputFile first(dir / "a");
  ASSERT_TRUE(first.write(std::string_view("moved")));
  pc::OutputFile second = std::move(first);
  EXPECT_FALSE(first.ok());
  ASSERT_TRUE(second.commit());
  EXPECT_EQ(readText(dir / "a"), "moved");
  EXPECT_EQ(dir.listing(), "a ");
}

}  // namespace

namespace {

// Runs body in a child process and returns its wait status.
template <typename Body>
int inChild(Body body) {
  const pid_t pid = fork();
  if (pid == 0) {
    body();
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

// A run killed part way leaves no temporary file: every catchable ending signal removes it, and
// the one left by SIGKILL is removed by the next write of the same target, while a temporary
// whose writer still runs is left alone.
TEST(OutputFile, TemporariesOfKilledRunsAreRemoved) {
  ScratchDir dir;
  const std::string target = dir / "out.prn";
  writeText(target, "earlier print");
  for (const int sig : {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGUSR1, SIGALRM}) {
    const int status = inChild([&] {
      signal(sig, SIG_DFL);
      pc::OutputFile out(target);
      out.write(std::string_view("half a print"));
      raise(sig);
    });
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << strsignal(sig);
    EXPECT_EQ(dir.listing(), "out.prn ") << strsignal(sig);
  }

  const int killed = inChild([&] {
    pc::OutputFile out(target);
    out.write(std::string_view("half a print"));
    raise(SIGKILL);
  });
  ASSERT_TRUE(WIFSIGNALED(killed));
  ASSERT_EQ(dir.listing().find(".out.prn."), 0u) << "SIGKILL left nothing to find";

  // A writer that still runs: its file stays while another run writes the same target.
  int ready[2], finish[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(finish), 0);
  const pid_t writer = fork();
  if (writer == 0) {
    {
      pc::OutputFile out(target);
      const char c = out.ok() ? 'y' : 'n';
      [[maybe_unused]] const ssize_t w = ::write(ready[1], &c, 1);
      char done;
      [[maybe_unused]] const ssize_t r = ::read(finish[0], &done, 1);
    }
    _exit(0);
  }
  char c = 0;
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  ASSERT_EQ(c, 'y');
  {
    pc::OutputFile next(target);
    ASSERT_TRUE(next.write(std::string_view("new print")));
    ASSERT_TRUE(next.commit());
  }
  // The killed run's file is gone; the running writer's file is still there.
  const std::string listing = dir.listing();
  EXPECT_EQ(listing.find(".out.prn."), 0u) << listing;
  EXPECT_EQ(listing.find(".out.prn.", 1), std::string::npos) << listing;
  ASSERT_EQ(::write(finish[1], "x", 1), 1);
  waitpid(writer, nullptr, 0);
  EXPECT_EQ(dir.listing(), "out.prn ");
  EXPECT_EQ(readText(target), "new print");
  for (int fd : {ready[0], ready[1], finish[0], finish[1]}) close(fd);
}

}  // namespace
