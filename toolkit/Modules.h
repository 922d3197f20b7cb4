#pragma once

#include <QCoreApplication>
#include <QPluginLoader>
#include <QString>

// A module of the program's own, from the program's folder: the parts that start-up need not
// pay for (the web engine, the media layer) load when first used. Nothing, with `error` set,
// when it cannot be loaded.
template <class Interface> Interface* LoadModule(const QString& name, QString& error)
{
    QPluginLoader loader(QCoreApplication::applicationDirPath() + QLatin1Char('/') + name);
    auto* module = qobject_cast<Interface*>(loader.instance());
    if (!module)
        error = loader.errorString();
    return module;
}
