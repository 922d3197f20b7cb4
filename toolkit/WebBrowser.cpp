#include "WebBrowser.h"

#include "Errors.h"
#include "webengine/WebEngineModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QPainter>
#include <QPluginLoader>
#include <QPointer>
#include <QTimer>

// Qt's own setter of the OpenGL context that all others share.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
QT_END_NAMESPACE

namespace {
// A program whose pages are drawn in software starts without the shared context (see
// TApplication::prepare); the engine still reads it when it loads, so it is made now, as the
// application would have made it at start-up.
void ensureShareContext()
{
    if (QOpenGLContext::globalShareContext())
        return;
    auto* context = new QOpenGLContext;
    context->create();
    qt_gl_set_global_share_context(context);
    qAddPostRoutine([] {
        delete QOpenGLContext::globalShareContext();
        qt_gl_set_global_share_context(nullptr);
    });
}

WebEngineModule* engine()
{
    static WebEngineModule* module = [] {
        ensureShareContext();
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

// Starts the engine once a window has drawn itself: loading it takes the event loop for a
// moment, which the window's first picture must not wait for.
class StartAfterPaint : public QObject
{
public:
    explicit StartAfterPaint(QWidget* window) : QObject(qApp), window_(window)
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && o->isWidgetType() &&
            static_cast<QWidget*>(o)->window() == window_) {
            qApp->removeEventFilter(this);
            deleteLater();
            QTimer::singleShot(0, qApp, [] {
                try {
                    engine()->prepare();
                } catch (const Exception&) {
                    // The first page reports it.
                }
            });
        }
        return false;
    }

private:
    QWidget* window_;
};
} // namespace

TWebBrowser::TWebBrowser(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setProperty(WantsAllKeys, true);
}

void TWebBrowser::PrepareEngine(QWidget* window)
{
    static bool asked = false;
    if (asked || QGuiApplication::platformName() == QLatin1String("offscreen"))
        return;
    asked = true;
    new StartAfterPaint(window);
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
    view_ = engine()->createView(this, [this](bool ok) {
        loaded_ = ok;
        emit DocumentComplete(ok);
    });
    view_->setGeometry(rect());
    view_->show();
    setFocusProxy(view_);
    view_->setProperty(WantsAllKeys, true);
}

QPair<qint64, QDateTime> TWebBrowser::stamp(const QUrl& url)
{
    const QFileInfo file(url.toLocalFile());
    return {file.exists() ? file.size() : -1, file.lastModified()};
}

void TWebBrowser::Navigate(const QString& location)
{
    ensureEngine();
    const QUrl url = LocationToUrl(location);
    const quint64 navigation = ++navigation_;
    if (loaded_ && url == location_ && url.isLocalFile() && engine()->url(view_) == url &&
        stamp(url) == loadedStamp_) {
        QPointer<TWebBrowser> self(this);
        engine()->restore(view_, [self, navigation](bool restored) {
            if (!self || self->navigation_ != navigation)
                return;
            if (restored)
                emit self->DocumentComplete(true);
            else
                self->load();
        });
        return;
    }
    location_ = url;
    load();
}

void TWebBrowser::load()
{
    loaded_ = false;
    loadedStamp_ = stamp(location_);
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
