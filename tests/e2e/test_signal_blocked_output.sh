#!/usr/bin/env bash
# SIGTERM, SIGHUP and SIGINT end the program within a second even while its output is blocked
# (a terminal that stopped reading): the write that waits is given up, the profile is written
# and the program ends with 128 + the signal. The terminal here is a pseudo-terminal whose
# reader takes the first screen, then nothing more while the window is resized again and
# again, so that the redraws fill it.
set -u
program="$(realpath -- "$1")"
dir="$(mktemp -d "${TMPDIR:-/tmp}/finnowcast-blocked.XXXXXX")"
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 1
exec python3 - "$program" <<'PYTHON'
import fcntl, os, pty, select, signal, struct, sys, termios, time

program = sys.argv[1]
failed = False

def fail(message):
    global failed
    print("FAIL: " + message, file=sys.stderr)
    failed = True

# The number of write(2), to see in /proc/PID/syscall that the program waits in it.
WRITE = {"x86_64": "1", "aarch64": "64"}.get(os.uname().machine)

def blocked_in_write(pid):
    if WRITE is None:
        return False  # cannot tell here: the resizes go on for their whole time instead
    try:
        with open("/proc/%d/syscall" % pid) as f:
            return f.read().split()[0] == WRITE
    except (OSError, IndexError):
        return False

for name in ("SIGTERM", "SIGHUP", "SIGINT"):
    sig = getattr(signal, name)
    if os.path.exists("userpro.fil"):
        os.remove("userpro.fil")
    pid, fd = pty.fork()
    if pid == 0:
        os.environ.clear()
        os.environ.update(PATH="/usr/bin:/bin", HOME=os.getcwd(), TERM="xterm-256color",
                          LANG="C.UTF-8", TZ="America/Chicago", FINNOWCAST_GRAPHICS="text")
        os.execv(program, [program])
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
    seen, deadline = b"", time.time() + 10
    while "Predictions".encode() not in seen and time.time() < deadline:
        if select.select([fd], [], [], 0.1)[0]:
            seen += os.read(fd, 65536)
    if b"Predictions" not in seen:
        fail("%s: the main screen did not come" % name)
    # From now on nothing is read: every resize redraws the whole screen into a full terminal.
    deadline = time.time() + (10 if WRITE else 3)
    rows = 25
    while not blocked_in_write(pid) and time.time() < deadline:
        rows = 26 if rows == 25 else 25
        fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", rows, 80, 0, 0))
        time.sleep(0.01)
    if WRITE is not None and not blocked_in_write(pid):
        fail("%s: the program's output never blocked" % name)
    start = time.time()
    os.kill(pid, sig)
    status = None
    while time.time() - start < 5:
        done, status = os.waitpid(pid, os.WNOHANG)
        if done:
            break
        time.sleep(0.01)
    else:
        os.kill(pid, signal.SIGKILL)
        os.waitpid(pid, 0)
        fail("%s: the program did not end while its output was blocked" % name)
        os.close(fd)
        continue
    took = time.time() - start
    os.close(fd)
    if took > 1.0:
        fail("%s: the program took %.2f s to end" % (name, took))
    if not os.WIFEXITED(status) or os.WEXITSTATUS(status) != 128 + sig:
        fail("%s: status %r, not exit %d" % (name, status, 128 + sig))
    if not os.path.exists("userpro.fil"):
        fail("%s: no profile written" % name)
sys.exit(1 if failed else 0)
PYTHON
