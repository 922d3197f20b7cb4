#include "WebBrowser.h"

#include "Errors.h"
#include "webengine/WebEngineModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QPluginLoader>

namespace {
WebEngineModule* engine()
{
    static WebEngineModule* module = [] {
        QPluginLoader loader(QCoreApplication::applicationDirPath() +
                             QStringLiteral("/project1_webengine"));
        auto* m = qobject_cast<WebEngineModule*>(loader.instance());
        if (!m)
            throw Exception(QStringLiteral("Не удалось загрузить веб-движок: ") +
                            loader.errorString());
        return m;
    }();
    return module;
}
} // namespace

TWebBrowser::TWebBrowser(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setProperty(WantsAllKeys, true);
}

QString TWebBrowser::Path() const
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QLatin1Char('/'));
}

QUrl TWebBrowser::LocationToUrl(const QString& location)
{
    QString s = location;
    s.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (QDir::isAbsolutePath(s))
        return QUrl::fromLocalFile(QDir::cleanPath(s));
    const QUrl url(s);
    return url.scheme().isEmpty() ? QUrl::fromLocalFile(QDir::current().absoluteFilePath(s)) : url;
}

void TWebBrowser::ensureEngine()
{
    if (view_)
        return;
    view_ = engine()->createView(this, [this](bool ok) { emit DocumentComplete(ok); });
    view_->setGeometry(rect());
    view_->show();
    setFocusProxy(view_);
    view_->setProperty(WantsAllKeys, true);
}

void TWebBrowser::Navigate(const QString& location)
{
    ensureEngine();
    location_ = LocationToUrl(location);
    engine()->load(view_, location_);
}

void TWebBrowser::runScript(const QString& script, std::function<void(const QVariant&)> result)
{
    if (view_)
        engine()->runScript(view_, script, std::move(result));
}

void TWebBrowser::paintEvent(QPaintEvent*)
{
    if (!view_)
        QPainter(this).fillRect(rect(), Qt::white);
}

void TWebBrowser::resizeEvent(QResizeEvent*)
{
    if (view_)
        view_->setGeometry(rect());
}
