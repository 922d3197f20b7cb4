// Start-up benchmark: process start to the first window mapped on an X display, and the peak
// resident memory of the process tree in the second after that, for the program and for
// baselines run alternately in the same run.
//   startup_bench ROUNDS NAME=COMMAND [NAME=COMMAND ...]
// The first command is compared with each of the others. Needs DISPLAY (no window manager).
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

std::map<int, int> parents()
{
    std::map<int, int> parentOf;
    FILE* ps = popen("ps -e -o pid=,ppid=", "r");
    int pid = 0, ppid = 0;
    while (ps && std::fscanf(ps, "%d %d", &pid, &ppid) == 2)
        parentOf[pid] = ppid;
    if (ps)
        pclose(ps);
    return parentOf;
}

long rssKiB(int pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return 0;
}

long treeRssKiB(int root)
{
    const auto parentOf = parents();
    long total = 0;
    for (const auto& [pid, ppid] : parentOf) {
        for (int p = pid; p > 1; p = parentOf.count(p) ? parentOf.at(p) : 0)
            if (p == root) {
                total += rssKiB(pid);
                break;
            }
    }
    return total;
}

struct Sample
{
    double ms;
    double mib;
};

Sample runOnce(xcb_connection_t* c, const std::string& command)
{
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        setpgid(0, 0);
        execl("/bin/sh", "sh", "-c", ("exec " + command + " >/dev/null 2>&1").c_str(), nullptr);
        _exit(127);
    }
    double mapped = -1;
    while (mapped < 0) {
        xcb_generic_event_t* e = xcb_wait_for_event(c);
        if (!e)
            break;
        if ((e->response_type & ~0x80) == XCB_MAP_NOTIFY)
            mapped = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        free(e);
        if (std::chrono::duration<double>(Clock::now() - start).count() > 30)
            break;
    }
    long peak = 0;
    for (int i = 0; i < 50; ++i) {
        peak = std::max(peak, treeRssKiB(pid));
        usleep(20000);
    }
    kill(-pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    xcb_flush(c);
    // Drop the events of this run's end.
    while (xcb_generic_event_t* e = xcb_poll_for_event(c))
        free(e);
    return {mapped, peak / 1024.0};
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s ROUNDS NAME=COMMAND NAME=COMMAND...\n", argv[0]);
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    std::vector<std::pair<std::string, std::string>> runs;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        const auto eq = a.find('=');
        runs.emplace_back(a.substr(0, eq), a.substr(eq + 1));
    }
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);

    std::vector<std::vector<double>> ms(runs.size()), mib(runs.size());
    for (int r = 0; r < rounds; ++r)
        for (size_t i = 0; i < runs.size(); ++i) {
            const Sample s = runOnce(c, runs[i].second);
            ms[i].push_back(s.ms);
            mib[i].push_back(s.mib);
        }
    for (size_t i = 0; i < runs.size(); ++i)
        std::printf("%-14s first window %7.1f ms   peak tree memory %7.1f MiB   (median of %d)\n",
                    runs[i].first.c_str(), median(ms[i]), median(mib[i]), rounds);
    for (size_t i = 1; i < runs.size(); ++i)
        std::printf("%s / %s: time %.2fx, memory %.2fx\n", runs[0].first.c_str(),
                    runs[i].first.c_str(), median(ms[0]) / median(ms[i]),
                    median(mib[0]) / median(mib[i]));
    xcb_disconnect(c);
    return 0;
}
