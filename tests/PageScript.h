#pragma once

#include "toolkit/WebBrowser.h"

#include <QTest>
#include <QVariant>

// A script's answer from the page a viewer shows, waited for within a bound.
inline QVariant evaluate(TWebBrowser* browser, const QString& script)
{
    QVariant result;
    bool done = false;
    browser->runScript(script, [&](const QVariant& v) {
        result = v;
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, 10000))
        return QStringLiteral("no answer");
    return result;
}
