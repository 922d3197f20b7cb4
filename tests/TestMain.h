#pragma once

// The suites run inside the program's own application object, with the error box
// replaced by a recorder so that nothing modal ever waits for a click.

#include "toolkit/Controls.h"
#include "toolkit/Forms.h"

#include <QElapsedTimer>
#include <QStringList>
#include <QTimer>

#include <QTest>
#include <algorithm>

// A window of the registry by its name.
inline TForm* formNamed(const QString& name)
{
    for (const auto& f : Application->Forms())
        if (f->objectName() == name)
            return f.get();
    return nullptr;
}

// Counts how often a window's show reaction runs, keeping the reaction itself.
struct ShowCounter
{
    explicit ShowCounter(TForm* f) : form(f), original(f->OnShow)
    {
        form->OnShow = [this] {
            ++count;
            if (original)
                original();
        };
    }
    ~ShowCounter() { form->OnShow = original; }
    ShowCounter(const ShowCounter&) = delete;
    ShowCounter& operator=(const ShowCounter&) = delete;
    TForm* form;
    TNotifyEvent original;
    int count = 0;
};

// How long the event loop went without a turn while this watch lived: how long the windows
// froze.
class FreezeWatch
{
public:
    FreezeWatch()
    {
        QObject::connect(&beat_, &QTimer::timeout, [this] {
            longest_ = std::max(longest_, clock_.elapsed() - last_);
            last_ = clock_.elapsed();
        });
        clock_.start();
        beat_.start(20);
    }
    qint64 elapsedMs() const { return clock_.elapsed(); }
    qint64 longestGapMs() const { return longest_; }
    void stop() { beat_.stop(); }

private:
    QElapsedTimer clock_;
    QTimer beat_;
    qint64 longest_ = 0, last_ = 0;
};

inline QStringList& errorMessages()
{
    static QStringList messages;
    return messages;
}

#define PROJECT1_TEST_MAIN(TestClass)                                                              \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        TApplication app(argc, argv);                                                              \
        TApplication::setErrorBox([](const QString& m) { errorMessages() << m; });                 \
        TestClass tc;                                                                              \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
