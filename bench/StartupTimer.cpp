// Times the start of X11 programs, alternating between them over repeated runs.
//
//   startup_timer RUNS NAME=PROGRAM NAME=PROGRAM...
//
// Each run starts PROGRAM (fork and exec) in a fresh folder under $TMPDIR (or /tmp:
// the disk whose syncs zellan's journal pays at start-up), holding a copy of the file
// $STARTUP_JOURNAL as moves.mdb when that is set (the journal a game left behind), and,
// watching
// the root window for SubstructureNotify, measures
//   map:   from just before the fork to the MapNotify of its first top-level window;
//   paint: to the last damage of the first burst of drawing into that window. Damage
//          is watched from the window's CreateNotify on, so no drawing is missed; the
//          burst ends at the first pause of 100 ms. Qt draws a whole window in one
//          flush of its backing store, so that last rectangle is the first complete
//          picture reaching the server;
//   rss:   VmRSS of the process one second after the map.
// Then the program is stopped (SIGTERM). Prints each run and, per program, min,
// median and max, and the ratio of each median to the last program's.
//
// DISPLAY must name an X server with the DAMAGE extension (Xvfb has it; start it with
// -noreset so the rapid connections do not reset it).
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Run {
    double map = 0, paint = 0, rss = 0;
};

struct Program {
    std::string name, path;
    std::vector<Run> runs;
};

int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

double RssMb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kb = 0;
            status >> kb;
            return kb / 1024;
        }
        status.ignore(4096, '\n');
    }
    return 0;
}

// Waits for the next event until `deadline`; false when the time is up.
bool NextEvent(Display* display, XEvent& event, Clock::time_point deadline) {
    while (!XPending(display)) {
        const double left = Ms(deadline - Clock::now());
        if (left <= 0) return false;
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(left) + 1);
    }
    XNextEvent(display, &event);
    return true;
}

bool Measure(Display* display, int damageEvent, const Program& program, const std::string& folder, Run& run) {
    XSync(display, False);
    while (XPending(display)) {
        XEvent stale;
        XNextEvent(display, &stale);
    }
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0) _exit(127);
        // Its chatter would be timed too and would bury the table.
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execl(program.path.c_str(), program.path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }

    std::set<Window> created;
    Window mapped = 0;
    Clock::time_point mapAt{}, lastDamage{};
    bool burstOver = false;
    XEvent event;
    // Until one second after the map, or for 20 s when nothing is mapped at all.
    while (NextEvent(display, event, mapped ? mapAt + std::chrono::seconds(1) : start + std::chrono::seconds(20))) {
        const Clock::time_point now = Clock::now();
        if (event.type == CreateNotify && !event.xcreatewindow.override_redirect) {
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportRawRectangles);
            created.insert(event.xcreatewindow.window);
        } else if (event.type == MapNotify && !mapped && created.count(event.xmap.window)) {
            mapped = event.xmap.window;
            mapAt = now;
        } else if (event.type == damageEvent + XDamageNotify && mapped && !burstOver &&
                   reinterpret_cast<const XDamageNotifyEvent&>(event).drawable == mapped) {
            if (lastDamage != Clock::time_point{} && now - lastDamage >= std::chrono::milliseconds(100))
                burstOver = true;
            else
                lastDamage = now;
        }
    }
    if (mapped) run.rss = RssMb(pid);
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!mapped || lastDamage == Clock::time_point{}) return false;
    run.map = Ms(mapAt - start);
    run.paint = Ms(lastDamage - start);
    return true;
}

struct Spread {
    double min, median, max;
};

Spread SpreadOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {values.front(), median, values.back()};
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RUNS NAME=PROGRAM...\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    std::vector<Program> programs;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto equals = arg.find('=');
        if (equals == std::string::npos) {
            std::fprintf(stderr, "expected NAME=PROGRAM, got %s\n", argv[i]);
            return 2;
        }
        programs.push_back({arg.substr(0, equals), std::filesystem::absolute(arg.substr(equals + 1)).string(), {}});
    }

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    XSetErrorHandler(IgnoreErrors);
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "the X server has no DAMAGE extension\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

    const char* tmp = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp";
    std::printf("runs in folders under %s%s\n", tmp,
                std::getenv("STARTUP_JOURNAL") ? ", each holding the journal of a finished game" : "");
    std::printf("%-8s %4s %9s %9s %8s\n", "program", "run", "map ms", "paint ms", "rss MB");
    for (int r = 0; r < runs; ++r) {
        for (Program& program : programs) {
            std::string pattern = (std::filesystem::path(tmp) / "startup-XXXXXX").string();
            const std::string folder = mkdtemp(pattern.data());
            if (const char* journal = std::getenv("STARTUP_JOURNAL"))
                std::filesystem::copy_file(journal, std::filesystem::path(folder) / "moves.mdb");
            Run run;
            const bool ok = Measure(display, damageEvent, program, folder, run);
            std::filesystem::remove_all(folder);
            if (!ok) {
                std::fprintf(stderr, "%s: no window mapped and painted\n", program.name.c_str());
                return 1;
            }
            program.runs.push_back(run);
            std::printf("%-8s %4d %9.1f %9.1f %8.1f\n", program.name.c_str(), r + 1, run.map, run.paint, run.rss);
            std::fflush(stdout);
            usleep(200000);
        }
    }

    std::printf("\n%-8s %-8s %9s %9s %9s %9s\n", "program", "measure", "min", "median", "max", "ratio");
    const Program& floor = programs.back();
    for (const Program& program : programs) {
        struct {
            const char* name;
            double Run::*field;
        } measures[] = {{"map ms", &Run::map}, {"paint ms", &Run::paint}, {"rss MB", &Run::rss}};
        for (const auto& measure : measures) {
            std::vector<double> values, floorValues;
            for (const Run& run : program.runs) values.push_back(run.*measure.field);
            for (const Run& run : floor.runs) floorValues.push_back(run.*measure.field);
            const Spread spread = SpreadOf(values);
            const double ratio = spread.median / SpreadOf(floorValues).median;
            std::printf("%-8s %-8s %9.1f %9.1f %9.1f %9.2f\n", program.name.c_str(), measure.name, spread.min,
                        spread.median, spread.max, ratio);
        }
    }
    XCloseDisplay(display);
    return 0;
}
