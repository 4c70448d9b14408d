// SPDX-License-Identifier: GPL-3.0-or-later
// Times a program's start-up from outside: starts it on the current X display and reports
// the time from exec to its first window's first painted frame, then its resident memory
// and how often it wakes up while idle. The program under test gets no option for it.
//
//   bench-startup-watch [--settle MS] [--idle MS] -- PROGRAM [ARGS...]
//
// Prints one line: paint_ms=... map_ms=... rss_kb=... idle_wakeups=... threads=...
// The display must have no other clients creating windows (measure.sh runs its own Xvfb).
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
  int settle_ms = 1000;  // idle time after the first frame before memory is read
  int idle_ms = 2000;    // window over which wake-ups are counted
  char** command = nullptr;
};

struct Report {
  double paint_ms = 0;
  double map_ms = 0;
  long rss_kb = 0;
  long idle_wakeups = 0;
  int threads = 0;
};

[[noreturn]] void Fail(const std::string& message) {
  std::fprintf(stderr, "bench-startup-watch: %s\n", message.c_str());
  std::exit(1);
}

Options ParseOptions(int argc, char** argv) {
  Options options;
  int i = 1;
  for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
    if (i + 1 >= argc) Fail("missing value after " + std::string(argv[i]));
    if (std::strcmp(argv[i], "--settle") == 0) {
      options.settle_ms = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--idle") == 0) {
      options.idle_ms = std::atoi(argv[++i]);
    } else {
      Fail("unknown option " + std::string(argv[i]));
    }
  }
  if (i + 1 >= argc) Fail("usage: bench-startup-watch [--settle MS] [--idle MS] -- PROGRAM ...");
  options.command = argv + i + 1;
  return options;
}

// Windows can vanish between their creation and our request for them; that is no error here.
int IgnoreXErrors(Display*, XErrorEvent*) {
  return 0;
}

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Value of a "Key:  123 kB" line of a /proc status file, or nullopt.
std::optional<long> StatusField(const std::string& path, const std::string& key) {
  std::ifstream file(path);
  std::string line;
  while (std::getline(file, line)) {
    if (line.compare(0, key.size(), key) == 0 && line.size() > key.size() &&
        line[key.size()] == ':') {
      return std::strtol(line.c_str() + key.size() + 1, nullptr, 10);
    }
  }
  return std::nullopt;
}

// Context switches of every thread of the process: each one is a wake-up.
long ContextSwitches(pid_t pid, int* threads) {
  const std::string task_dir = "/proc/" + std::to_string(pid) + "/task";
  DIR* dir = opendir(task_dir.c_str());
  if (dir == nullptr) Fail("cannot read " + task_dir);
  long total = 0;
  int count = 0;
  while (dirent* entry = readdir(dir)) {
    if (entry->d_name[0] == '.') continue;
    const std::string status = task_dir + "/" + entry->d_name + "/status";
    total += StatusField(status, "voluntary_ctxt_switches").value_or(0);
    total += StatusField(status, "nonvoluntary_ctxt_switches").value_or(0);
    ++count;
  }
  closedir(dir);
  if (threads != nullptr) *threads = count;
  return total;
}

pid_t Launch(char** command) {
  const pid_t pid = fork();
  if (pid < 0) Fail("fork failed");
  if (pid == 0) {
    execvp(command[0], command);
    std::perror(command[0]);
    _exit(127);
  }
  return pid;
}

void RequireAlive(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, WNOHANG) == pid) {
    if (WIFSIGNALED(status)) Fail("program died of signal " + std::to_string(WTERMSIG(status)));
    Fail("program exited with status " + std::to_string(WEXITSTATUS(status)));
  }
}

// Waits for the first damage to a mapped window: the first frame the program painted.
// Damage is asked for as soon as a top-level window is created, before it can be mapped,
// so no frame is missed.
void WaitForFirstFrame(Display* display, pid_t pid, Clock::time_point start, Report& report) {
  int damage_event = 0;
  int damage_error = 0;
  if (!XDamageQueryExtension(display, &damage_event, &damage_error)) {
    Fail("the X server has no DAMAGE extension");
  }
  bool mapped = false;
  const auto deadline = start + std::chrono::seconds(30);
  pollfd fd{ConnectionNumber(display), POLLIN, 0};
  while (Clock::now() < deadline) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == CreateNotify) {
        XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
        XFlush(display);
      } else if (event.type == MapNotify && !mapped) {
        mapped = true;
        report.map_ms = MillisecondsSince(start);
      } else if (event.type == damage_event + XDamageNotify && mapped) {
        report.paint_ms = MillisecondsSince(start);
        return;
      }
    }
    RequireAlive(pid);
    poll(&fd, 1, 50);
  }
  Fail("no painted window within 30 s");
}

void Measure(pid_t pid, const Options& options, Report& report) {
  usleep(static_cast<useconds_t>(options.settle_ms) * 1000);
  RequireAlive(pid);
  report.rss_kb = StatusField("/proc/" + std::to_string(pid) + "/status", "VmRSS").value_or(-1);
  const long before = ContextSwitches(pid, nullptr);
  usleep(static_cast<useconds_t>(options.idle_ms) * 1000);
  RequireAlive(pid);
  report.idle_wakeups = ContextSwitches(pid, &report.threads) - before;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = ParseOptions(argc, argv);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) Fail("cannot open the X display");
  XSetErrorHandler(IgnoreXErrors);
  fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);

  Report report;
  const auto start = Clock::now();
  const pid_t pid = Launch(options.command);
  WaitForFirstFrame(display, pid, start, report);
  Measure(pid, options, report);

  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  XCloseDisplay(display);
  std::printf("paint_ms=%.1f map_ms=%.1f rss_kb=%ld idle_wakeups=%ld threads=%d\n", report.paint_ms,
              report.map_ms, report.rss_kb, report.idle_wakeups, report.threads);
  return 0;
}
