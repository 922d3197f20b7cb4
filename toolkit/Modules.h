#pragma once

#include <QCoreApplication>
#include <QPluginLoader>
#include <QString>

// A module of the program's own, from the program's folder: the parts that start-up need not
// pay for (the web engine, the media layer) load when first used. Where it cannot be loaded,
// raises `Error` with `failure` followed by the loader's reason.
template <class Interface, class Error>
Interface* LoadModule(const QString& name, const QString& failure)
{
    QPluginLoader loader(QCoreApplication::applicationDirPath() + QLatin1Char('/') + name);
    auto* module = qobject_cast<Interface*>(loader.instance());
    if (!module)
        throw Error(failure + loader.errorString());
    return module;
}
