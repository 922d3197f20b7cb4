#pragma once

// The suites run inside the program's own application object, with the error box
// replaced by a recorder so that nothing modal ever waits for a click.

#include "toolkit/Forms.h"

#include <QStringList>
#include <QTest>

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
