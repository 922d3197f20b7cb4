#pragma once

#include "toolkit/WebBrowser.h"

#include <QTest>
#include <QVariant>

#include <memory>

// A script's answer from the page a viewer shows, waited for within a bound.
// A page that never answers may still answer later, as the engine destroys it: the answer
// must then find its place alive.
inline QVariant evaluate(TWebBrowser* browser, const QString& script)
{
    struct Answer
    {
        QVariant value;
        bool done = false;
    };
    auto answer = std::make_shared<Answer>();
    browser->runScript(script, [answer](const QVariant& v) {
        answer->value = v;
        answer->done = true;
    });
    if (!QTest::qWaitFor([&] { return answer->done; }, 10000))
        return QStringLiteral("no answer");
    return answer->value;
}
