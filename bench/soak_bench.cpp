// Soak: the program's windows, created as the program creates them, opened and left many
// times over through their own controls; the process tree's memory, the top-level widgets
// and the live timers are compared after the first round and at the end.
//   soak_bench [--rounds N] [--videos N] [--pages N] [--dwell MS] [--play MS]
// Run from the build's bin folder under a display (bench/run_soak.sh).
#include "ProcessTree.h"
#include "app/Startup.h"
#include "toolkit/MediaPlayer.h"
#include "windows/main/Unit1.h"
#include "windows/main/Unit6.h"
#include "windows/main/Unit8.h"
#include "windows/rules/TopicPages.h"
#include "windows/rules/Unit3.h"
#include "windows/rules/Unit7.h"
#include "windows/rules/Unit9.h"
#include "windows/test/Unit4.h"
#include "windows/video/Unit5.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

// QtCore's table of debugging hooks: entries 3 and 4 are called for every QObject made and
// destroyed, in whatever thread.
extern quintptr Q_CORE_EXPORT qtHookData[];

namespace {
constexpr int kAddQObjectHook = 3;
constexpr int kRemoveQObjectHook = 4;
constexpr int kPageTimeoutMs = 10000;
constexpr int kPlayTimeoutMs = 5000;

// Every live QObject of the process. Never destroyed: objects go after main returns.
std::mutex& liveLock()
{
    static auto* lock = new std::mutex;
    return *lock;
}
std::unordered_set<QObject*>& liveObjects()
{
    static auto* objects = new std::unordered_set<QObject*>;
    return *objects;
}
void objectAdded(QObject* o)
{
    std::lock_guard<std::mutex> hold(liveLock());
    liveObjects().insert(o);
}
void objectRemoved(QObject* o)
{
    std::lock_guard<std::mutex> hold(liveLock());
    liveObjects().erase(o);
}

struct Census
{
    int objects = 0;
    int timers = 0;
    int activeTimers = 0;
    int topLevel = 0;
    std::map<std::string, int> classes;
};

Census takeCensus()
{
    Census c;
    c.topLevel = int(QApplication::topLevelWidgets().size());
    std::lock_guard<std::mutex> hold(liveLock());
    for (QObject* o : liveObjects()) {
        ++c.objects;
        ++c.classes[o->metaObject()->className()];
        if (auto* timer = qobject_cast<QTimer*>(o)) {
            ++c.timers;
            if (o->thread() == QThread::currentThread() && timer->isActive())
                ++c.activeTimers;
        }
    }
    return c;
}

// The QTimer inside a TTimer: the live timer whose storage lies within the control's.
QTimer* timerInside(const TTimer* control)
{
    const auto* begin = reinterpret_cast<const char*>(control);
    const auto* end = begin + sizeof(TTimer);
    std::lock_guard<std::mutex> hold(liveLock());
    for (QObject* o : liveObjects()) {
        const auto* at = reinterpret_cast<const char*>(o);
        if (at >= begin && at < end)
            if (auto* timer = qobject_cast<QTimer*>(o))
                return timer;
    }
    return nullptr;
}

struct Memory
{
    double treeRss = 0;  // MiB, this process and all its descendants
    double treePss = 0;  // MiB, the same with shared pages split among their users
    double selfRss = 0;  // MiB, this process alone
    double heapUsed = 0; // MiB, this process's allocations in use (malloc)
    int processes = 0;
};

Memory measureMemory()
{
    const int self = int(QCoreApplication::applicationPid());
    Memory m;
    for (int pid : processTree()) {
        const double rss = procFieldKiB(procFile(pid, "status"), "VmRSS") / 1024.0;
        m.treeRss += rss;
        m.treePss += procFieldKiB(procFile(pid, "smaps_rollup"), "Pss") / 1024.0;
        ++m.processes;
        if (pid == self)
            m.selfRss = rss;
    }
    const struct mallinfo2 heap = mallinfo2();
    m.heapUsed = double(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
    return m;
}

// Objects let go of with deleteLater in this flow go now, as they would in the main loop.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Runs the event loop for `ms`; 0 handles what is pending.
void pump(int ms)
{
    if (ms <= 0) {
        QCoreApplication::processEvents();
    } else {
        QEventLoop loop;
        QTimer stop;
        stop.setSingleShot(true);
        QObject::connect(&stop, &QTimer::timeout, &loop, &QEventLoop::quit);
        stop.start(ms);
        loop.exec();
    }
    flushDeletes();
}

// Runs the event loop until `done`, looking every 2 ms; false when `ms` pass first.
bool waitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() >= ms)
            return false;
        pump(2);
    }
    return true;
}

// Milliseconds spent waiting for page loads, in all.
double loadWaitMs = 0;

// Does `act` and waits for the browser's next DocumentComplete.
bool loadThrough(TWebBrowser* browser, const std::function<void()>& act)
{
    bool loaded = false;
    QEventLoop loop;
    const auto connection =
        QObject::connect(browser, &TWebBrowser::DocumentComplete, &loop, [&](bool) {
            loaded = true;
            loop.quit();
        });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    guard.start(kPageTimeoutMs);
    QElapsedTimer clock;
    clock.start();
    act();
    if (!loaded)
        loop.exec();
    loadWaitMs += clock.nsecsElapsed() / 1e6;
    QObject::disconnect(connection);
    flushDeletes();
    return loaded;
}

void click(QWidget* control, QPoint at = {})
{
    QTest::mouseClick(control, Qt::LeftButton, {}, at);
}

struct Topic
{
    QWidget* menuButton;
    TTopicPage* page;
    QWidget* back;
};
struct Section
{
    QWidget* open;
    TForm* menu;
    QWidget* back;
    std::vector<Topic> topics;
};

class Soak
{
public:
    int dwellMs = 0;
    int playMs = 200;
    int failures = 0;
    int timeouts = 0;
    int errors = 0;
    int recoveries = 0;
    int pageLoads = 0;
    int videoOpens = 0;
    QString where;

    void setUp()
    {
        sections_ = {
            {Form1->Button1,
             Form9,
             Form9->BitBtn6,
             {{Form9->BitBtn1, Form10, Form10->Image1},
              {Form9->BitBtn5, Form11, Form11->Image2},
              {Form9->BitBtn2, Form12, Form12->Image1},
              {Form9->BitBtn4, Form13, Form13->Image1},
              {Form9->BitBtn3, Form14, Form14->Image1}}},
            {Form1->Button2,
             Form3,
             Form3->BitBtn6,
             {{Form3->BitBtn1, Form16, Form16->Image2},
              {Form3->BitBtn3, Form17, Form17->Image2},
              {Form3->BitBtn2, Form18, Form18->Image2},
              {Form3->BitBtn5, Form19, Form19->Image2},
              {Form3->BitBtn4, Form20, Form20->Image2}}},
        };
    }

    void expect(bool ok, const char* what)
    {
        if (ok)
            return;
        if (++failures <= 10)
            std::printf("  unexpected at %s: %s\n", qPrintable(where), what);
    }
    void timedOut(const char* what)
    {
        if (++timeouts <= 10)
            std::printf("  wait timed out at %s: %s\n", qPrintable(where), what);
    }

    // Back to the main page alone after a step went wrong.
    void recover()
    {
        bool others = false;
        for (const auto& form : Application->Forms())
            if (form.get() != Form1 && form->isVisible()) {
                others = true;
                form->Hide();
            }
        if (others || !Form1->isVisible()) {
            ++recoveries;
            Form1->Show();
            pump(0);
        }
    }

    void openSection(const Section& s)
    {
        click(s.open);
        expect(s.menu->isVisible(), "section menu shown");
        pump(dwellMs);
    }
    void leaveSection(const Section& s)
    {
        click(s.back);
        expect(!s.menu->isVisible() && Form1->isVisible(), "back to the main page");
    }
    void visitTopic(const Section& s, const Topic& t)
    {
        if (!loadThrough(t.page->WebBrowser1, [&] { click(t.menuButton); }))
            timedOut("topic page load");
        ++pageLoads;
        expect(t.page->isVisible() && !s.menu->isVisible(), "topic page shown");
        pump(dwellMs);
        click(t.back);
        expect(!t.page->isVisible() && s.menu->isVisible(), "back to the section menu");
    }

    void round(int n)
    {
        recover();
        for (const Section& s : sections_) {
            openSection(s);
            for (const Topic& t : s.topics)
                visitTopic(s, t);
            leaveSection(s);
        }

        click(Form1->Button3);
        expect(Form4->isVisible(), "test window shown");
        Form4->RadioGroup1->setItemIndex(n % 3);
        Form4->RadioGroup2->setItemIndex(2);
        click(Form4->Button2);
        expect(!Form4->Edit5->text().isEmpty(), "points counted");
        pump(dwellMs);
        click(Form4->Image1);
        expect(!Form4->isVisible(), "test window left");

        click(Form1->Button4);
        expect(Form5->isVisible(), "video window shown");
        pump(dwellMs);
        click(Form5->Image2);
        expect(!Form5->isVisible(), "video window left");

        if (!loadThrough(Form7->WebBrowser1, [] { click(Form1->Button5); }))
            timedOut("road signs load");
        ++pageLoads;
        expect(Form7->isVisible(), "road signs shown");
        pump(dwellMs);
        click(Form7->Image1);
        expect(!Form7->isVisible(), "road signs left");

        Form1->N2->trigger();
        expect(Form6->isVisible(), "author page shown");
        pump(dwellMs);
        click(Form6->Image2);
        expect(!Form6->isVisible(), "author page left");

        Form1->N3->trigger();
        expect(Form8->isVisible(), "exit confirmation shown");
        pump(dwellMs);
        click(Form8->BitBtn2);
        expect(!Form8->isVisible() && Form1->isVisible(), "exit confirmation: back to the menu");
        pump(0);
    }

    void video(int v)
    {
        recover();
        QWidget* numbers[] = {Form5->BitBtn1, Form5->BitBtn2, Form5->BitBtn3};
        TMediaPlayer* players[] = {Form5->MediaPlayer1, Form5->MediaPlayer2, Form5->MediaPlayer3};
        TMediaPlayer* player = players[v];
        click(Form1->Button4);
        expect(Form5->isVisible(), "video window shown");
        click(numbers[v]); // opens and waits for the device, as the handler does
        ++videoOpens;
        expect(player->isOpen(), "video opened");
        if (player->isOpen()) {
            click(player, QPoint(TMediaPlayer::ButtonWidth / 2, player->height() / 2));
            if (!waitFor(
                    [&] { return player->Mode() == TMPModes::mpPlaying && player->Position() > 0; },
                    kPlayTimeoutMs))
                timedOut("video playing");
            pump(playMs);
        }
        click(Form5->Image2);
        expect(!Form5->isVisible(), "video window left");
    }

    void page(int k)
    {
        recover();
        const Section& s = sections_[(k / 5) % 2];
        openSection(s);
        visitTopic(s, s.topics[k % 5]);
        leaveSection(s);
    }

private:
    std::vector<Section> sections_;
};

struct Sample
{
    Memory memory;
    Census census;
};

Sample sample()
{
    pump(1000); // what the last step started settles first
    return {measureMemory(), takeCensus()};
}

void progress(const char* phase, int done, const Sample& s, const QElapsedTimer& clock)
{
    std::printf("%-7s %5d  tree RSS %7.1f MiB  PSS %7.1f MiB  program %6.1f MiB  heap %6.1f MiB"
                "  %d processes  %d top-level  %d QTimer  %d QObject  %5.0f s\n",
                phase, done, s.memory.treeRss, s.memory.treePss, s.memory.selfRss,
                s.memory.heapUsed, s.memory.processes, s.census.topLevel, s.census.timers,
                s.census.objects, clock.elapsed() / 1000.0);
    std::fflush(stdout);
}

void row(const char* name, double first, double last, const char* unit, bool percent)
{
    std::printf("%-26s %10.1f %10.1f %s", name, first, last, unit);
    if (percent)
        std::printf("   %+6.1f %%", first > 0 ? (last - first) / first * 100.0 : 0.0);
    std::printf("\n");
}
} // namespace

int main(int argc, char** argv)
{
    qtHookData[kAddQObjectHook] = reinterpret_cast<quintptr>(&objectAdded);
    qtHookData[kRemoveQObjectHook] = reinterpret_cast<quintptr>(&objectRemoved);

    TApplication app(argc, argv);
    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("Opens and leaves every window many times."));
    options.addHelpOption();
    const QCommandLineOption roundsOption(QStringLiteral("rounds"),
                                          QStringLiteral("Rounds through every window."),
                                          QStringLiteral("N"), QStringLiteral("1000"));
    const QCommandLineOption videosOption(QStringLiteral("videos"),
                                          QStringLiteral("Opens of each of the three videos."),
                                          QStringLiteral("N"), QStringLiteral("100"));
    const QCommandLineOption pagesOption(QStringLiteral("pages"),
                                         QStringLiteral("Further topic page loads."),
                                         QStringLiteral("N"), QStringLiteral("200"));
    // Long enough for each window to draw itself before it is left, as it does for a
    // learner; a page left before it has drawn keeps its picture in the engine.
    const QCommandLineOption dwellOption(QStringLiteral("dwell"),
                                         QStringLiteral("Milliseconds on each window."),
                                         QStringLiteral("MS"), QStringLiteral("20"));
    const QCommandLineOption playOption(QStringLiteral("play"),
                                        QStringLiteral("Milliseconds each video plays."),
                                        QStringLiteral("MS"), QStringLiteral("200"));
    options.addOptions({roundsOption, videosOption, pagesOption, dwellOption, playOption});
    options.process(app);
    const int rounds = std::max(1, options.value(roundsOption).toInt());
    const int videos = std::max(0, options.value(videosOption).toInt());
    const int pages = std::max(0, options.value(pagesOption).toInt());

    Soak soak;
    soak.dwellMs = options.value(dwellOption).toInt();
    soak.playMs = options.value(playOption).toInt();
    TApplication::setErrorBox([&soak](const QString& message) {
        if (++soak.errors <= 10)
            std::printf("  error box at %s: %s\n", qPrintable(soak.where), qPrintable(message));
    });

    CreateForms();
    Application->MainForm()->Show();
    soak.setUp();
    if (!waitFor([] { return Form1->isVisible(); }, 5000))
        return 1;
    pump(500);

    QElapsedTimer clock;
    clock.start();
    // The first round is the whole workload once: every window, each lesson, a page load.
    soak.where = QStringLiteral("round 1");
    soak.round(0);
    for (int v = 0; v < 3 && videos > 0; ++v)
        soak.video(v);
    if (pages > 0)
        soak.page(0);
    const Sample first = sample();
    progress("round", 1, first, clock);
    // The engine's caches fill in the first rounds: a later round is the warm reference.
    const int warmRound = std::min(10, rounds);
    Sample warm = first;
    for (int n = 1; n < rounds; ++n) {
        soak.where = QStringLiteral("round %1").arg(n + 1);
        soak.round(n);
        if (n + 1 == warmRound && n + 1 < rounds) {
            warm = sample();
            progress("round", n + 1, warm, clock);
        } else if ((n + 1) % 100 == 0 && n + 1 < rounds) {
            progress("round", n + 1, sample(), clock);
        }
    }
    const Sample afterRounds = sample();
    progress("round", rounds, afterRounds, clock);
    const double roundsSeconds = clock.elapsed() / 1000.0;

    // Each player's device builds its pipeline on its first open: the reference is after one
    // open of each.
    Sample videosWarm = afterRounds;
    Sample afterVideos = afterRounds;
    for (int i = 0; i < videos; ++i) {
        for (int v = 0; v < 3; ++v) {
            soak.where = QStringLiteral("video %1 open %2").arg(v + 1).arg(i + 1);
            soak.video(v);
        }
        if (i == 0 && videos > 1) {
            videosWarm = sample();
            progress("videos", 3, videosWarm, clock);
        }
    }
    if (videos > 0) {
        afterVideos = sample();
        progress("videos", videos * 3, afterVideos, clock);
    }
    const double videosSeconds = clock.elapsed() / 1000.0 - roundsSeconds;

    for (int k = 0; k < pages; ++k) {
        soak.where = QStringLiteral("page load %1").arg(k + 1);
        soak.page(k);
    }
    soak.where = QStringLiteral("the end");
    soak.recover();
    const Sample last = sample();
    if (pages > 0)
        progress("pages", pages, last, clock);
    const double pagesSeconds = clock.elapsed() / 1000.0 - roundsSeconds - videosSeconds;

    // The main page's title timer, counted over 2 s.
    int ticks = 0;
    QTimer* title = timerInside(Form1->Timer1);
    if (title)
        QObject::connect(title, &QTimer::timeout, &app, [&ticks] { ++ticks; });
    pump(2000);

    std::printf("\nsoak: %d rounds (%.0f s), %d opens of each video (%.0f s), %d topic page "
                "loads (%.0f s); %d page loads and %d video opens in all; %.1f min\n",
                rounds, roundsSeconds, videos, videosSeconds, pages, pagesSeconds, soak.pageLoads,
                soak.videoOpens, clock.elapsed() / 60000.0);
    std::printf("page loads took %.0f ms each on average, click to DocumentComplete\n",
                soak.pageLoads > 0 ? loadWaitMs / soak.pageLoads : 0.0);
    std::printf("%-26s %10s %10s\n", "", "round 1", "end");
    row("tree RSS (MiB)", first.memory.treeRss, last.memory.treeRss, "", true);
    row("tree PSS (MiB)", first.memory.treePss, last.memory.treePss, "", true);
    row("program RSS (MiB)", first.memory.selfRss, last.memory.selfRss, "", true);
    row("program heap in use (MiB)", first.memory.heapUsed, last.memory.heapUsed, "", true);
    row("processes", first.memory.processes, last.memory.processes, "", false);
    row("top-level widgets", first.census.topLevel, last.census.topLevel, "", false);
    row("QTimer objects", first.census.timers, last.census.timers, "", false);
    row("active QTimers (GUI)", first.census.activeTimers, last.census.activeTimers, "", false);
    row("QObjects", first.census.objects, last.census.objects, "", false);
    auto percent = [](double from, double to) { return from > 0 ? (to - from) / from * 100 : 0; };
    std::printf("once warm: rounds %d..%d tree RSS %+.1f %%, heap %+.1f %%; video opens 4..%d "
                "tree RSS %+.1f %%, heap %+.1f %%\n",
                warmRound, rounds, percent(warm.memory.treeRss, afterRounds.memory.treeRss),
                percent(warm.memory.heapUsed, afterRounds.memory.heapUsed), videos * 3,
                percent(videosWarm.memory.treeRss, afterVideos.memory.treeRss),
                percent(videosWarm.memory.heapUsed, afterVideos.memory.heapUsed));
    const double growth = (last.memory.treeRss - first.memory.treeRss) / first.memory.treeRss;
    std::printf("tree RSS growth %+.1f %% (target <= 5 %%): %s\n", growth * 100.0,
                growth <= 0.05 ? "ok" : "OVER");
    const bool widgetsKept = last.census.topLevel <= first.census.topLevel;
    const bool timersKept = last.census.timers <= first.census.timers;
    std::printf("top-level widgets %s, QTimer objects %s\n", widgetsKept ? "kept" : "GREW",
                timersKept ? "kept" : "GREW");
    std::printf("title timer: %s, %d ticks in 2 s (interval %d ms)\n",
                title ? (ticks > 0 ? "ticks" : "STOPPED") : "NOT FOUND", ticks,
                title ? title->interval() : 0);
    std::printf("unexpected states %d, timed-out waits %d, error boxes %d, recoveries %d\n",
                soak.failures, soak.timeouts, soak.errors, soak.recoveries);

    // The classes whose live objects grew most, to point at a leak.
    std::vector<std::pair<int, std::string>> grown;
    for (const auto& [name, count] : last.census.classes) {
        const auto before = first.census.classes.find(name);
        const int delta = count - (before == first.census.classes.end() ? 0 : before->second);
        if (delta > 0)
            grown.emplace_back(delta, name);
    }
    std::sort(grown.rbegin(), grown.rend());
    if (!grown.empty()) {
        std::printf("live objects grown since round 1, by class:");
        for (std::size_t i = 0; i < std::min<std::size_t>(grown.size(), 8); ++i)
            std::printf(" %s +%d", grown[i].second.c_str(), grown[i].first);
        std::printf("\n");
    }
    std::fflush(stdout);

    qtHookData[kAddQObjectHook] = 0;
    qtHookData[kRemoveQObjectHook] = 0;
    const bool ok = growth <= 0.05 && widgetsKept && timersKept && ticks > 0;
    return ok ? 0 : 1;
}
